#include "tinhnang.h"

BangTinhNang tinhNangBinhDo()
{
    return {};
}

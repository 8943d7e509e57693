#include "tinhnang.h"

BangTinhNang tinhNangTracDoc()
{
    return {};
}

#include "tinhnang.h"

BangTinhNang tinhNangDiaHinh()
{
    return {};
}

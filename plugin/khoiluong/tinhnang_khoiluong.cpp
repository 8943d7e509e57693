#include "tinhnang.h"

BangTinhNang tinhNangKhoiLuong()
{
    return {};
}

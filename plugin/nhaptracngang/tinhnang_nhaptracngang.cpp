#include "tinhnang.h"

BangTinhNang tinhNangNhapTracNgang()
{
    return {};
}

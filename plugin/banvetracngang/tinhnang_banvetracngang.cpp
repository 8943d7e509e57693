#include "tinhnang.h"

BangTinhNang tinhNangBanVeTracNgang()
{
    return {};
}

#pragma once
#include "framework/core/Excecao.h"
#include "shell/Menu.h"

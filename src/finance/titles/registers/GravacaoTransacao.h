#pragma once
// A register's save run inside one owned transaction, so what its rules write or lock before
// the post (a first closing, a lock on a new code) commits with the record or not at all: a
// save refused or failed (the window shows why) leaves the record in edit and rolls back.
#include <functional>

class TDataSet;

void GravarEmTransacao(const void *dono, TDataSet &registro, const std::function<void()> &gravar);

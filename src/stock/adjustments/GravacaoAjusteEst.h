#pragma once
// The save of a stock adjustment, apart from any window, in one transaction owned by the
// caller (TControleTransacao): the header (its action text, company, server date-time,
// employee and, when new, its code from "ajusteest_ajusteestcod_seq"), then every item with
// the header's code, then, in the items' order, each item's availability checked again under
// its stock row's lock and its movement posted (f_insert_estmv: the header's class, the title
// "AJUSTE DE ESTOQUE [v24.01.17.01]", the history "AJUSTE DE ESTOQUE", document = the code).
// Any failure rolls everything back and leaves both datasets as the user typed them (the
// header back in insert or edit, the items pending), so the user corrects and saves again.
#include <functional>

class TDMAjusteEst;
struct TMovimentoEstoque;

// Posts one movement; the save's default is LancarMovimentoEstoque (a test may put its own).
using TLancadorMovimentoAjuste = std::function<void(const TMovimentoEstoque &)>;

void GravarAjusteEstoque(TDMAjusteEst &dm, const void *dono, const TLancadorMovimentoAjuste &lancar = {});

#pragma once
// The count of a blind receiving on its data module (TDMEntrCega): the product read by barcode
// among the invoice's items, a count recorded (counted and returned replace what was there;
// never above the invoice's quantity), a count cleared, the save (header, items and the
// action text in one transaction) and the approval ("P" to "A" once, one conditional update).
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "purchasing/entry/EntradaCega.h"

#include <QList>

struct TProdutoCega {
    int produto = 0, embalagem = 0;
    QString descricao, embalagemDes, codigoBarras;
    int embalagens = 0;   // the invoice's available packagings carrying the barcode
};

class TConferenciaCega {
public:
    explicit TConferenciaCega(TDMEntrCega &dm) : DM(dm) {}
    TDMEntrCega &DM;

    // The pending receiving of an invoice (0: none).
    static int ReceberDaNota(int nfcod);
    int NotaFiscal() const;
    // The product of the barcode on the receiving's invoice; embalagens 0 when absent.
    TProdutoCega LocalizarProduto(const QString &codigoBarras) const;
    // Raises "Informe o produto." ... "A quantidade informada é SUPERIOR à quantidade requisitada!";
    // otherwise records it at once.
    void LancarItemConferido(int produto, int embalagem, const Decimal &conferida, const Decimal &devolvida);
    void LimparConferenciaItem(int produto);
    // The counted items (counted above 0).
    QList<int> ItensConferidos() const;
    // "É necessário lançar pelo menos um item na conferência." before any count.
    void Gravar();
    // False when another station approved it first.
    static bool Aprovar(int codigo, const QString &rotina);
};

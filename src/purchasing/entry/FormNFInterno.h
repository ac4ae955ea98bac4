#pragma once
// What the files of the goods-entry window (FormNF*.cpp) share: its boxes and buttons as the
// window builds them, the amount format, and the header boxes with the invoice columns they show.
#include "framework/data/ErroDataSet.h"
#include "framework/data/FormatoCampo.h"
#include "purchasing/entry/FormNF.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QString>
#include <QToolButton>

#include <initializer_list>

// The window's plain edits (read-only ones out of the tab order) and list buttons.
inline QLineEdit *EditEntrada(QWidget *pai, const char *nome, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

inline QToolButton *BotaoEntrada(QWidget *pai, const char *nome, const char *dica, const char *texto = "...")
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A row of boxes and their list buttons, the buttons at their natural width.
inline QWidget *LinhaEntrada(QWidget *pai, std::initializer_list<QWidget *> ws)
{
    auto *w = new QWidget(pai);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    for (QWidget *x : ws) h->addWidget(x, x->inherits("QToolButton") ? 0 : 1);
    return w;
}

inline QString moedaEntrada(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// the header boxes and the invoice columns they show
struct TCampoCabecalhoNF {
    QLineEdit *TFormNF::*caixa;
    const char *coluna;
    bool data;
};

inline const TCampoCabecalhoNF kCamposCabecalhoNF[] = {
    {&TFormNF::DBEditNFNum, "nfnum", false},       {&TFormNF::DBEditNFSerie, "nfserie", false}, {&TFormNF::DBEdit6, "nfdtemi", true},
    {&TFormNF::DBEdit7, "nfdtsai", true},          {&TFormNF::DBEditNFVol, "nfvol", false},     {&TFormNF::DBEditNFPesoBruto, "nfpesobruto", false},
    {&TFormNF::DBEdit5, "nfvlpro", false},         {&TFormNF::DBEdit10, "nfbcicms", false},     {&TFormNF::DBEdit11, "nfvlicms", false},
    {&TFormNF::DBEdit12, "nfbcicmsst", false},     {&TFormNF::DBEdit13, "nfvlicmsst", false},   {&TFormNF::DBEdit14, "nfvlfrete", false},
    {&TFormNF::DBEdit15, "nfvlseguro", false},     {&TFormNF::DBEdit16, "nfvldesc", false},     {&TFormNF::DBEdit17, "nfvlisento", false},
    {&TFormNF::DBEdit18, "nfvlipi", false},        {&TFormNF::DBEdit19, "nfvloutrasdesp", false}, {&TFormNF::DBEdit2, "nfvl", false},
    {&TFormNF::DBEdit23, "nfdevolnum", false},     {&TFormNF::DBEdit24, "nfdevolserie", false}, {&TFormNF::DBEdit25, "nfmotivdevolnfcod", false},
    {&TFormNF::DBEditRca, "nfrcaparcod", false},   {&TFormNF::DBEditPed, "nfpccod", false},
};

inline bool ehDinheiroNF(const char *coluna)
{
    return QByteArray(coluna).startsWith("nfvl") || QByteArray(coluna).startsWith("nfbc");
}

inline const QString kValorInvalidoCabecalhoNF = QStringLiteral("Valor inválido para o campo.");

// The typed text of a header box as its column takes it: an amount or a number that is not
// one is refused (an empty box is no amount: zero, or no number).
inline bool textoValidoCabecalhoNF(const TCampo &f, const QString &texto)
{
    if (texto.isEmpty() || f.ehTexto()) return true;
    try {
        f.converterTexto(texto);
        return true;
    } catch (const ErroDataSet &) {
        return false;
    }
}

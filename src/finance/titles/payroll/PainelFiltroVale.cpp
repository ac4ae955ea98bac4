/*
 * Builds the filter controls of an advance list on a grid and turns their current state into one
 * TFiltroVales. The constructor creates, names and places the controls; Ler later copies them out
 * and DefinirDatas presets both ends of the period. The quitados flag decides once, at
 * construction, whether the third date kind and the charge type row exist, and Ler follows that
 * choice through the EditTC pointer. No signal is connected here, so the owner decides when the
 * filter is read.
 */
#include "finance/titles/payroll/PainelFiltroVale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *EditFiltroVale(QWidget *pai, const QString &nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaximumWidth(largura);
    return e;
}

} // namespace

TPainelFiltroVale::TPainelFiltroVale(const QString &sufixo, bool quitados, QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("PainelFiltro") + sufixo);
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    RGTipoData = new QComboBox(this);
    RGTipoData->setObjectName(QStringLiteral("RGTipoData") + sufixo);
    RGTipoData->addItems({QStringLiteral("D.Lanc"), QStringLiteral("D.Venc")});
    if (quitados) RGTipoData->addItem(QStringLiteral("D.Baixa"));
    // Starts on D.Venc. Ler hands this index on as tipoData (0 D.Lanc, 1 D.Venc, 2 D.Baixa), so
    // the item order is part of the filter's meaning: moving an item changes what a stored index
    // selects.
    RGTipoData->setCurrentIndex(1);
    DtDe = new QDateEdit(this);
    DtDe->setObjectName(QStringLiteral("DtDe") + sufixo);
    DtAte = new QDateEdit(this);
    DtAte->setObjectName(QStringLiteral("DtAte") + sufixo);
    for (QDateEdit *d : {DtDe, DtAte}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    CheckQData->setObjectName(QStringLiteral("CheckQData") + sufixo);
    CheckQData->setChecked(true);
    EditParceiro = EditFiltroVale(this, QStringLiteral("EditParceiro") + sufixo, 80);
    LabelParceiro = new QLabel(this);
    LabelParceiro->setObjectName(QStringLiteral("LabelParceiro") + sufixo);
    LabelFantasia = new QLabel(this);
    LabelFantasia->setObjectName(QStringLiteral("LabelFantasia") + sufixo);
    EditObs = EditFiltroVale(this, QStringLiteral("EditObs") + sufixo, 200);
    EditValor = EditFiltroVale(this, QStringLiteral("EditValor") + sufixo, 100);
    CBOrdem = new QComboBox(this);
    CBOrdem->setObjectName(QStringLiteral("CBOrdem") + sufixo);
    CBOrdem->addItems({QStringLiteral("Dt.Venc"), QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"),
                       QStringLiteral("Doc/Cheque")});
    CheckCrescente = new QCheckBox(QStringLiteral("Crescente"), this);
    CheckCrescente->setObjectName(QStringLiteral("CheckCrescente") + sufixo);

    g->addWidget(RGTipoData, 0, 0);
    g->addWidget(DtDe, 0, 1);
    g->addWidget(DtAte, 0, 2);
    g->addWidget(CheckQData, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Ordem"), this), 0, 4);
    g->addWidget(CBOrdem, 0, 5);
    g->addWidget(CheckCrescente, 0, 6);
    g->addWidget(new QLabel(QStringLiteral("Parceiro"), this), 1, 0);
    g->addWidget(EditParceiro, 1, 1);
    g->addWidget(LabelParceiro, 1, 2, 1, 2);
    g->addWidget(LabelFantasia, 1, 4, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Obs"), this), 2, 0);
    g->addWidget(EditObs, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor"), this), 2, 3);
    g->addWidget(EditValor, 2, 4);
    // Without quitados, EditTC and LabelTC keep the nullptr of their declarations and row 3 stays
    // empty, so code using them must test them first.
    if (quitados) {
        EditTC = EditFiltroVale(this, QStringLiteral("EditTC") + sufixo, 80);
        LabelTC = new QLabel(this);
        LabelTC->setObjectName(QStringLiteral("LabelTC") + sufixo);
        g->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), this), 3, 0);
        g->addWidget(EditTC, 3, 1);
        g->addWidget(LabelTC, 3, 2, 1, 5);
    }
    // The controls fill columns 0 to 6; the empty column 7 takes the spare width and keeps them
    // packed to the left.
    g->setColumnStretch(7, 1);
}

TFiltroVales TPainelFiltroVale::Ler() const
{
    TFiltroVales f;
    f.tipoData = RGTipoData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    // Both dates are copied even when Qualquer Data is ticked; qualquerData tells the reader
    // whether they count.
    f.de = DtDe->date();
    f.ate = DtAte->date();
    // toInt gives 0 for empty or non-numeric text, so a blank field and an entry such as 12a both
    // come out as 0.
    f.parceiro = EditParceiro->text().trimmed().toInt();
    f.obs = EditObs->text().trimmed();
    f.valor = EditValor->text().trimmed();
    if (EditTC) f.cobranca = EditTC->text().trimmed().toInt();
    f.ordem = CBOrdem->currentIndex();
    f.crescente = CheckCrescente->isChecked();
    return f;
}

void TPainelFiltroVale::DefinirDatas(const QDate &data)
{
    DtDe->setDate(data);
    DtAte->setDate(data);
}

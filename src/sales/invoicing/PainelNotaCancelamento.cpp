/*
 * Builds the read-only invoice panel and fills it from a data set that the caller owns.
 * MontarCamposNotaCancelamento creates the edits and hands them back through the caller's
 * pointers, so it has to run before MostrarCamposNotaCancelamento writes to them.
 * AbrirNotaCancelamento loads the invoice but does not refresh the edits; the caller shows them
 * afterwards. No state is kept here between calls.
 */
#include "sales/invoicing/PainelNotaCancelamento.h"

#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/grid/ModeloDataSet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

void MontarCamposNotaCancelamento(QGroupBox *grupo, std::initializer_list<TCampoNotaCancelamento> campos, bool semFoco)
{
    // The layout is installed on the group itself, so the group must not have one yet.
    auto *g = new QGridLayout(grupo);
    for (const auto &c : campos) {
        auto *e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(c.nome));
        e->setReadOnly(true);
        // Read only alone still lets an edit take focus; NoFocus refuses it by click as well as by
        // Tab.
        if (semFoco) e->setFocusPolicy(Qt::NoFocus);
        *c.edit = e;
        // An empty label frees its cell for the edit. With coluna 2 and largura 3, a labelled edit
        // spans columns 3 to 5 and an unlabelled one 2 to 4. The test reads the first character,
        // so rotulo must be "" and never null.
        if (*c.rotulo) g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), grupo), c.linha, c.coluna);
        g->addWidget(e, c.linha, c.coluna + (*c.rotulo ? 1 : 0), 1, c.largura);
    }
}

QTableView *GradeItensNotaCancelamento(QGroupBox *grupo, TFonteDados *fonte)
{
    auto *li = new QVBoxLayout(grupo);
    auto *grade = new QTableView(grupo);
    grade->setObjectName(QStringLiteral("GridItens"));
    VincularGrade(grade, fonte,
                  {{QStringLiteral("nfiprocod"), QStringLiteral("Código"), 60}, {QStringLiteral("prodes"), QStringLiteral("Descrição"), 260},
                   {QStringLiteral("nfiuvedes"), QStringLiteral("Embalagem"), 110}, {QStringLiteral("nfiuveun"), QStringLiteral("Unidade"), 55},
                   {QStringLiteral("nfiqtde"), QStringLiteral("Qtde."), 70}, {QStringLiteral("nfivl"), QStringLiteral("Vl. Total"), 90}});
    li->addWidget(grade);
    return grade;
}

void AbrirNotaCancelamento(TDataSet &nf, int nfcod)
{
    // The code is set between closing and opening, so the rows read are those of nfcod and not of
    // the invoice shown before.
    nf.fechar();
    nf.definirParametros(nfcod);
    nf.abrir();
}

QString TextoNotaCancelamento(TDataSet &nf, const char *campo)
{
    return nf.ativo() && !nf.vazio() ? nf.campo(QString::fromLatin1(campo)).texto() : QString();
}

void MostrarCamposNotaCancelamento(TDataSet &nf, const TCamposNotaCancelamento &c)
{
    // Tested once for the amounts and the date: without an invoice they are blanked, so an amount
    // does not appear as zero.
    const bool tem = nf.ativo() && !nf.vazio();
    auto valor = [&](const char *campo) {
        return tem ? FormatarNumero(QStringLiteral("#,##0.00"), nf.campo(QString::fromLatin1(campo)).decimal()) : QString();
    };
    c.numero->setText(TextoNotaCancelamento(nf, "nfnum"));
    c.serie->setText(TextoNotaCancelamento(nf, "nfserie"));
    c.parceiro->setText(TextoNotaCancelamento(nf, "nfparcod"));
    // toDate drops any time of day, and an invalid date gives an empty text.
    c.emissao->setText(tem ? nf.campo(QStringLiteral("nfdtemi")).valor().toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    c.operacao->setText(TextoNotaCancelamento(nf, "nfopnfcod"));
    c.valorProdutos->setText(valor("nfvlpro"));
    c.valorTotal->setText(valor("nfvl"));
}

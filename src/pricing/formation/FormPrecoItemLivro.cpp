/*
 * Builds the retail book layout of the item pricing dialog out of the base class's blocks, then
 * changes how input triggers the computation. The constructor stacks three columns, and concluir
 * comes after all the blocks. When an edit is left, SairEdit stores its text in Composicao, picks
 * the recalculation by the edit's name and refreshes the dialog through Mostrar. Composicao holds
 * the figures shared by the edits, the presentation buttons and the chart.
 */
#include "pricing/formation/FormPrecoItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/input/DestaqueCampo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormPrecoItemLivro::TFormPrecoItemLivro(QWidget *pai)
    : TFormPrecoItemBase(TLayoutPrecoItem::Livro, QStringLiteral("Preficificar Item [v19.09.17.01]"), pai)
{
    setObjectName(QStringLiteral("FormPrecoItemLivro"));
    QVBoxLayout *esquerda, *meio, *direita;
    montarColunas(esquerda, meio, direita);
    montarEntradaAntiga(esquerda, false);
    montarApresentacao(meio);
    montarComercializacaoAntiga(meio, false);
    QWidget *g = grupo(QStringLiteral("Previsão"), meio);
    linha(g, QStringLiteral("+ IRPJ"), {QStringLiteral("EditPercIRPJ"), QStringLiteral("EditVlIRPJ")});
    linha(g, QStringLiteral("+ CSLL"), {QStringLiteral("EditPercCSLL"), QStringLiteral("EditVlCSLL")});
    linha(g, QStringLiteral("+ Desp. Fixa"), {QStringLiteral("EditPercDespFixa"), QStringLiteral("EditVlDespFixa")});
    linha(g, QStringLiteral("STP"), {QStringLiteral("EditPercSTP"), QStringLiteral("EditVlSTP")});

    montarPrecosAntigos(direita);
    Grafico = CriarDistribuicao(this, direita);
    concluir(direita, {"EditVlCompra", "EditPercFreteSaida", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercIRPJ", "EditPercCSLL",
                       "EditPercDespFixa", "EditVlPrecoFuturo", "EditVlPrecoAtual", "EditPercDesc", "EditPercAum", "EditPercMarkupIdeal"});
    QPalette branca = Edit(QStringLiteral("EditPercMarkupIdeal"))->palette();
    branca.setColor(QPalette::Base, Qt::white);
    Edit(QStringLiteral("EditPercMarkupIdeal"))->setPalette(branca);
    // the presentation base recalculates in markup mode
    for (QRadioButton *r : rgAprValores) {
        // Removes the clicked handlers this dialog already has on the button, so one click does
        // not also run another recalculation; the loop therefore has to follow concluir.
        disconnect(r, &QRadioButton::clicked, this, nullptr);
        connect(r, &QRadioButton::clicked, this, [this] {
            ExecutarTratandoExcecao([this] {
                // The button's position in rgAprValores is the value stored: with the third one
                // checked, Apresentacao becomes 2. Reordering the list changes the meaning of a
                // choice.
                for (int i = 0; i < rgAprValores.size(); ++i)
                    if (rgAprValores[i]->isChecked()) Composicao.Apresentacao = i;
                Composicao.RecalcularMarkup();
                Mostrar();
            });
        });
    }
}

void TFormPrecoItemLivro::SairEdit(QLineEdit *e)
{
    if (!e || !m_editaveis.contains(e->objectName())) return;
    const QString nome = e->objectName();
    // the percent/amount pairs behave as in every layout (their recalculation in margin mode)
    if (Composicao.parDe(nome)) {
        // Pairs go to the base before the text comparison below, so they reach it even when their
        // text is unchanged.
        TFormPrecoItemBase::SairEdit(e);
        return;
    }
    if (!e->isReadOnly()) RestaurarCorCampo(e);
    if (e->text() == m_textoAoEntrar) return;
    ExecutarTratandoExcecao([this, e, nome] {
        // The typed value must be stored first, as the recalculation chosen next works from
        // Composicao, not from the edits.
        Composicao.digitar(nome, e->text());
        if (nome == QLatin1String("EditPercMarkupIdeal")) Composicao.RecalcularMarkup();
        else if (nome == QLatin1String("EditVlCompra")) Composicao.alterarValorCompra();
        else Composicao.Recalcular();
        // Skipped if the computation throws, so the old text remains the one compared against.
        m_textoAoEntrar = e->text();
        Mostrar();
    });
}

void TFormPrecoItemLivro::aposRecalcular() { DesenharDistribuicao(Grafico, Composicao); }

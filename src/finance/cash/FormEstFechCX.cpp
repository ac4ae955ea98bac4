/*
 * Undoes the closing of a cash box from a chosen day onwards. The user picks the day and the box,
 * and a lookup limited to the logged company fills in the box's description and bank data.
 * Estornar then validates the box, asks the service whether there is anything to reverse, requests
 * confirmation and only then runs the reversal. Refusals are raised as Excecao and end in one
 * warning message, which leaves the window open for another try.
 */
#include "finance/cash/FormEstFechCX.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/EstornoFechamentoCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormEstFechCX::TFormEstFechCX(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEstFechCX"));
    setWindowTitle(QStringLiteral("Estorno de Fechamento de Caixa"));
    // Closing destroys the object, so it must be created with new and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("ESTORNO DE FECHAMENTO DE CAIXA [v19.12.02.01]"), corpo()), 1);
    tbGerar = new QPushButton(QStringLiteral("&Estornar"), corpo());
    tbGerar->setObjectName(QStringLiteral("tbGerar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    topo->addWidget(tbGerar);
    topo->addWidget(tbSair);
    layout->addLayout(topo);
    auto *form = new QFormLayout;
    // The starting day comes from the database's current_date, so a workstation with a wrong clock
    // does not offer a wrong day.
    DTFech = DataFiltro(QStringLiteral("DTFech"), corpo(), SelecionarValor(QStringLiteral("select current_date")).toDate());
    EditCaixa = EditFiltro(QStringLiteral("EditCaixa"), corpo(), false, 70);
    EditCaixaDes = EditFiltro(QStringLiteral("EditCaixaDes"), corpo(), true);
    EditBanco = EditFiltro(QStringLiteral("EditBanco"), corpo(), true);
    EditAgencia = EditFiltro(QStringLiteral("EditAgencia"), corpo(), true);
    EditConta = EditFiltro(QStringLiteral("EditConta"), corpo(), true);
    EditSigla = EditFiltro(QStringLiteral("EditSigla"), corpo(), true);
    form->addRow(QStringLiteral("Data de Fechamento"), DTFech);
    bbCaixa = new QToolButton(corpo());
    bbCaixa->setObjectName(QStringLiteral("bbCaixa"));
    bbCaixa->setText(QStringLiteral("..."));
    form->addRow(QStringLiteral("Caixa"), LinhaControles({EditCaixa, bbCaixa, EditCaixaDes}));
    form->addRow(QStringLiteral("Número do Banco"), EditBanco);
    form->addRow(QStringLiteral("Agência"), EditAgencia);
    form->addRow(QStringLiteral("Conta Corrente"), EditConta);
    form->addRow(QStringLiteral("Sigla"), EditSigla);
    layout->addLayout(form);
    layout->addStretch(1);
    // the company is the logged one, bound as the second value
    VincularLookupCodigo(EditCaixa, bbCaixa, QStringLiteral("select cxdes, cxbancod, cxag, cxcc, cxsigla from cx where cxcod = :0 and cxempparcod = :1"),
                         QStringLiteral("select cxcod, cxdes, cxbancod, cxag, cxcc, cxsigla from cx where cast(cxcod as varchar(254)) like :0"
                                        " and cxempparcod = :1 order by cxcod"),
                         {EditCaixaDes, EditBanco, EditAgencia, EditConta, EditSigla})
        ->ParametrosAdicionais = {EmpresaAtual};
    // The button is tied to the same right that Estornar checks again on entry, because the method
    // is public and can be called without the button.
    protegerAcao(tbGerar, TDireito::Alterar);
    connect(tbGerar, &QPushButton::clicked, this, &TFormEstFechCX::Estornar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 300);
}

void TFormEstFechCX::Estornar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        // toInt gives 0 for an empty or non-numeric text, so "", "abc" and "-3" are all refused by
        // the next test, while " 7 " is trimmed and becomes box 7.
        const int caixa = EditCaixa->text().trimmed().toInt();
        if (caixa <= 0) throw Excecao(QStringLiteral("Informe o número do Caixa!"));
        // The day is read once, so the check, the confirmation text and the reversal all speak of
        // the same date.
        const QDate desde = DTFech->date();
        TEstornoFechamentoCaixa estorno;
        // This comes before the question, so the user is not asked to confirm a reversal that has
        // nothing to do.
        if (!estorno.HaEstorno(caixa, desde)) throw Excecao(QStringLiteral("Não há estorno para ser realizado!"));
        if (MostrarMensagem(TEstornoFechamentoCaixa::Confirmacao(desde), tmConfirmacao) != mrYes) return;
        estorno.Estornar(caixa, desde);
        MostrarMensagem(QStringLiteral("Estorno Realizado."), tmInformacao);
    } catch (const Excecao &e) {
        // Both refusals above and an Excecao raised by the service arrive here. The success notice
        // is skipped in those cases, as it follows the reversal inside the try.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

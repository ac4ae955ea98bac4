/*
 * Runs the commission recalculation for a period and shows what came back. The constructor builds
 * the window; tbCalcularClick then checks the right, asks for confirmation, calls
 * RecalcularComissao for the current company and sorts the result into success, failure with a
 * reason, failure without one, or exception.
 */
#include "commercial/commissions/FormReCalcCom.h"

#include "commercial/commissions/RecalculoComissao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFormReCalcCom::TFormReCalcCom(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormReCalcCom"));
    setWindowTitle(QStringLiteral("Recalcular Comissões"));
    definirChaveMenu(QStringLiteral("formrecalccom"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("RECALCULAR COMISSÕES"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {{"tbCalcular", "&Calcular", "Recalcula as comissões do período"}, BotaoAjuda, BotaoSair}));
    tbCalcular = BotaoBarra(this, QStringLiteral("tbCalcular"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // the recalculation rewrites the orders' and invoices' percentages
    protegerAcao(tbCalcular, TDireito::Alterar);
    connect(tbCalcular, &QToolButton::clicked, this, &TFormReCalcCom::tbCalcularClick);
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // Both ends of the period start at the server's date, not the workstation's, so a wrong local
    // clock doesn't shift it.
    const QDate hoje = DataHoraServidor().date();
    auto *periodo = new QHBoxLayout;
    Dtinicio = new QDateEdit(hoje, corpo());
    Dtinicio->setObjectName(QStringLiteral("Dtinicio"));
    Dtfim = new QDateEdit(hoje, corpo());
    Dtfim->setObjectName(QStringLiteral("Dtfim"));
    periodo->addWidget(new QLabel(QStringLiteral("Período"), corpo()));
    for (QDateEdit *d : {Dtinicio, Dtfim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        periodo->addWidget(d);
    }
    periodo->addStretch(1);
    layout->addLayout(periodo);
    auto *retorno = new QGroupBox(QStringLiteral("Retorno"), corpo());
    auto *r = new QVBoxLayout(retorno);
    MemoRetorno = new QPlainTextEdit(retorno);
    MemoRetorno->setObjectName(QStringLiteral("MemoRetorno"));
    MemoRetorno->setReadOnly(true);
    r->addWidget(MemoRetorno);
    layout->addWidget(retorno, 1);
}

void TFormReCalcCom::tbCalcularClick()
{
    // Checked again here since the method is public and can be called without the button.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Deseja realmente recalcular o percentual de comissão para todos os pedidos e notas fiscais lançados neste período?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // Declared outside the try block because the answer is read after it.
    RetornoRecalculoComissao r;
    try {
        // Lives until the end of the try block. It is destroyed before the catch handler runs and
        // before the result messages, so no message box opens while it is still up.
        TAguardeProcessando aguarde;
        // Emptied before the call: after an exception the box stays blank instead of showing the
        // previous run's answer.
        MemoRetorno->clear();
        r = RecalcularComissao(EmpresaAtual, Dtinicio->date(), Dtfim->date());
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Success is a positive codigo; 0 and negative values go to the error branch below even when
    // mens has text.
    if (r.codigo > 0) {
        MemoRetorno->setPlainText(r.mens);
        MostrarMensagem(QStringLiteral("Comissão recalculada."), tmInformacao);
        return;
    }
    // no success: the reason (when the server gave one) as an error, nothing reported as done
    MemoRetorno->setPlainText(QStringLiteral("Erro - Sem mensagem de retorno") + (r.mens.isEmpty() ? QString() : QStringLiteral("\n") + r.mens));
    // With codigo 0 and an empty mens this box shows the fixed text; with a reason in mens it
    // shows the reason alone, while the memo holds both.
    MostrarMensagem(r.mens.isEmpty() ? QStringLiteral("Erro - Sem mensagem de retorno") : r.mens, tmAdvertencia);
}

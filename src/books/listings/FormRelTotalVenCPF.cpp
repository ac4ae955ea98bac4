/*
 * Prints the total sales report for a period on landscape A4. FormCreate proposes the dates, and
 * the button reads the totals of the session's company first and only then starts the report,
 * whose drawing callback works from values already in memory.
 */
#include "books/listings/FormRelTotalVenCPF.h"

#include "books/listings/ControlesLivros.h"
#include "books/listings/PaginaRelatorioCPF.h"
#include "books/listings/RelatorioTotalVendasCPF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormRelTotalVenCPF::TFormRelTotalVenCPF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormRelTotalVenCPF"));
    setWindowTitle(QStringLiteral("Reltório Total de Vendas para CPF"));
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    BtnImprimir = BotaoLivroFiscal(barra, "BtnImprimir", QStringLiteral("&Imprimir"), barra);
    layout->addWidget(barra);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período"), corpo()));
    DtmI = DataLivroFiscal(corpo(), "DtmI");
    DtmF = DataLivroFiscal(corpo(), "DtmF");
    periodo->addWidget(DtmI);
    periodo->addWidget(new QLabel(QStringLiteral("até"), corpo()));
    periodo->addWidget(DtmF);
    periodo->addStretch();
    layout->addLayout(periodo);
    layout->addStretch();

    declararSemGravacao(BtnImprimir);
    connect(BtnImprimir, &QToolButton::clicked, this, &TFormRelTotalVenCPF::BtnImprimirClick);
}

// One reading of the server's date fills both ends, so they cannot differ around midnight.
void TFormRelTotalVenCPF::FormCreate(QObject *sender)
{
    TFormBase::FormCreate(sender);
    const QDate hoje = DataHoraServidor().date();
    DtmI->setDate(hoje);
    DtmF->setDate(hoje);
}

void TFormRelTotalVenCPF::BtnImprimirClick()
{
    try {
        const QDate inicio = DtmI->date(), fim = DtmF->date();
        // All database work is done before the report starts, so a failed query shows its message
        // and no page is begun.
        const TTotalVendasCPF total = LerTotalVendasCPF(EmpresaAtual, inicio, fim);
        const QString localData = LocalDataRelatorioCPF();
        // The callback captures the locals by reference: it may run only while this call is in
        // progress, and must be given copies if drawing is ever deferred.
        ExecutarRvSystemA4(windowTitle(), QPageLayout::Landscape,
                           [&](TPaginaDesenhada &p) { DesenharRelatorioTotalVendasCPF(p, localData, inicio, fim, total); });
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}

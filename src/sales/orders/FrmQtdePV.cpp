/*
 * Shows a read-only grid of order counts per month and year, with a grand total beneath it.
 * Showing the widget runs the refresh, which works out one operation code from the current company
 * and uses it for both the total and the monthly rows, so the two describe the same operation.
 */
#include "sales/orders/FrmQtdePV.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RetornoOrcamento.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TFrmQtdePV::TFrmQtdePV(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrmQtdePV"));
    setWindowTitle(QStringLiteral("Qtde de Pedidos e Venda"));
    auto *v = new QVBoxLayout(this);
    Grade = new QTableWidget(0, 3, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Ano"), QStringLiteral("Qtde de Pedidos")});
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(Grade, 1);
    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    v->addWidget(LabelTotal);
    resize(420, 400);
}

void TFrmQtdePV::showEvent(QShowEvent *e)
{
    // Runs on every show event, including the one Qt sends when a minimised window is restored, so
    // the counts are read again each time.
    Atualizar();
    QWidget::showEvent(e);
}

void TFrmQtdePV::Atualizar()
{
    const int operacao = OperacaoPedidoEspecial(EmpresaAtual);
    LabelTotal->setText(QStringLiteral("Total de Pedidos: ") + FormatarNumero(QStringLiteral("#,##0"), Decimal(TotalPedidosOperacao(operacao))));
    auto q = AbrirConsulta(SQLQuantidadePedidosMes(), operacao);
    // Dropping the old rows first lets a repeated refresh replace the list instead of appending to
    // it.
    Grade->setRowCount(0);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = Grade->rowCount();
        Grade->insertRow(l);
        Grade->setItem(l, 0, new QTableWidgetItem(QString::number(q->inteiro(QStringLiteral("mes")))));
        Grade->setItem(l, 1, new QTableWidgetItem(QString::number(q->inteiro(QStringLiteral("ano")))));
        Grade->setItem(l, 2, new QTableWidgetItem(FormatarNumero(QStringLiteral("#,##0"), q->decimal(QStringLiteral("qtde")))));
    }
}

/*
 * Shows the orders waiting at the counter cash desk and opens the receiving assistant for the one
 * double-clicked. The queue is read when the window is shown, on "&Selecionar", and after an
 * assistant that asks for it. Rows of the grid and entries of m_fila share their index, and
 * opening an order relies on that.
 */
#include "sales/counter/FormCaixaBalcaoTEF.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/counter/FormCaixaBalcaoRecebTEF.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormCaixaBalcaoTEF::TFormCaixaBalcaoTEF(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormCaixaBalcaoTEF"));
    setWindowTitle(QStringLiteral("Caixa Balcão"));
    auto *v = new QVBoxLayout(this);
    PanelTitulo = new QLabel(QStringLiteral("CAIXA BALCÃO TEF [V13.10.19.1]"), this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), this);
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setToolTip(QStringLiteral("Retorna"));
    barra->addWidget(tbSelecionar);
    barra->addWidget(tbSair);
    barra->addStretch();
    v->addLayout(barra);
    v->addWidget(new QLabel(QStringLiteral("Acerto pendente"), this));
    // The 13 columns must match the header labels and the texts built in
    // SelecionarPedidosPendentes, in number and order.
    DBGridB = new QTableWidget(0, 13, this);
    DBGridB->setObjectName(QStringLiteral("DBGridB"));
    DBGridB->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Dt.Lan"), QStringLiteral("Pedido"), QStringLiteral("Total"),
                                        QStringLiteral("Vl.Atendido"), QStringLiteral("Cob"), QStringLiteral("Pl.Pg"), QStringLiteral("Carreg"),
                                        QStringLiteral("Sta"), QStringLiteral("Cód.Op"), QStringLiteral("Operação"), QStringLiteral("Fantasia"),
                                        QStringLiteral("Vendedor")});
    DBGridB->verticalHeader()->hide();
    // With editing off, a double click only opens the assistant.
    DBGridB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridB->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridB->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(DBGridB, 1);
    connect(tbSelecionar, &QPushButton::clicked, this, [this] { SelecionarPedidosPendentes(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { close(); });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AbrirAssistente(linha); });
    resize(1200, 650);
}

void TFormCaixaBalcaoTEF::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    SelecionarPedidosPendentes();
}

// The queue is emptied first, so if reading it raises, the user gets the message and an empty
// grid, not rows from the previous reading.
void TFormCaixaBalcaoTEF::SelecionarPedidosPendentes()
{
    m_fila.clear();
    try {
        // Of the queue of the logged company, only orders with status "MP" and channel "BL" or
        // "BR" stay. Each one kept is moved into m_fila, so p must not be used afterwards.
        for (TPedidoCaixa &p : FilaCaixaBalcao(EmpresaAtual, false))
            if (p.status == QLatin1String("MP") && (p.canal == QLatin1String("BL") || p.canal == QLatin1String("BR"))) m_fila.push_back(std::move(p));
    } catch (const Excecao &erro) {
        MostrarMensagem(erro.mensagem(), tmAdvertencia);
    }
    // Filled in m_fila's order. Sorting the grid by a column would break the shared index and open
    // the wrong order.
    DBGridB->setRowCount(int(m_fila.size()));
    for (int r = 0; r < int(m_fila.size()); ++r) {
        const TPedidoCaixa &p = m_fila[size_t(r)];
        const QStringList textos{p.clienteNome, p.cadastro.toString(QStringLiteral("dd/MM/yyyy HH:mm")), QString::number(p.pedido),
                                 p.total.paraTextoBR(2), p.atendido.paraTextoBR(2), p.cobrancaDoc, QString::number(p.plano),
                                 QString::number(p.carregamento), p.status, QString::number(p.operacao), p.opnfesp, p.fantasia, p.rca};
        // The colour follows opnfesp: green for "NF", blue for "CF", black for the rest.
        const QColor cor = p.opnfesp == QLatin1String("NF") ? QColor(Qt::darkGreen) : p.opnfesp == QLatin1String("CF") ? QColor(Qt::blue) : QColor(Qt::black);
        for (int c = 0; c < int(textos.size()); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            item->setForeground(cor);
            // The table takes ownership of the item and deletes the one it replaces, so refreshing
            // leaks nothing.
            DBGridB->setItem(r, c, item);
        }
    }
    DBGridB->setFocus();
}

void TFormCaixaBalcaoTEF::AbrirAssistente(int linha)
{
    // The index is checked before m_fila is read; an entry without a positive order number opens
    // nothing.
    if (linha < 0 || linha >= int(m_fila.size()) || m_fila[size_t(linha)].pedido <= 0) return;
    // Lives on the stack although it has a parent: it is destroyed at the end of this call, well
    // before the window could delete it.
    TFormCaixaBalcaoRecebTEF assistente(m_fila[size_t(linha)], this);
    assistente.exec();
    // A property that was never set reads as false, so the queue is reloaded only on request. This
    // must wait until exec() returns, since reloading clears the m_fila entry the assistant was
    // given.
    if (assistente.property("recarregarFila").toBool()) SelecionarPedidosPendentes();
}

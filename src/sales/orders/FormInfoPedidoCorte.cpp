/*
 * Shows the short-served items of a set of orders and asks whether to go on. ConfirmarCortes runs
 * the sequence on a local window: set the orders, load, then ask only if something was found. The
 * grid is also the stored result, since PossuiCortes just counts its rows, so CarregarCortes must
 * have run before that count means anything. The answer stays in m_continuar, which starts false.
 */
#include "sales/orders/FormInfoPedidoCorte.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormInfoPedidoCorte::TFormInfoPedidoCorte(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormInfoPedidoCorte"));
    setWindowTitle(QStringLiteral("Informações de Corte do Pedido"));
    auto *v = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("INFORMAÇÕES DE CORTE DO PEDIDO"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *grupo = new QGroupBox(QStringLiteral("Itens de Pedido"), this);
    auto *g = new QVBoxLayout(grupo);
    // The six columns are filled by position in CarregarCortes, so a header added or moved here
    // needs the same change in the list of values there.
    DBGridRota = new QTableWidget(0, 6, grupo);
    DBGridRota->setObjectName(QStringLiteral("DBGridRota"));
    DBGridRota->setHorizontalHeaderLabels({QStringLiteral("Pedido"), QStringLiteral("Código Produto"), QStringLiteral("Descricao"),
                                           QStringLiteral("Embalagem"), QStringLiteral("Qtde"), QStringLiteral("Qtde Atendida")});
    DBGridRota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRota->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridRota->verticalHeader()->hide();
    g->addWidget(DBGridRota);
    v->addWidget(grupo, 1);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Dos pedidos selecionados, os itens acima possuem corte, Deseja continuar?"), this), 1);
    auto *sim = new QPushButton(QStringLiteral("&Sim"), this);
    sim->setObjectName(QStringLiteral("BotaoSim"));
    auto *nao = new QPushButton(QStringLiteral("&Não"), this);
    nao->setObjectName(QStringLiteral("BotaoNao"));
    h->addWidget(sim);
    h->addWidget(nao);
    v->addLayout(h);
    resize(760, 420);
    // The flag is set before accept() ends the modal loop. "&Não", Esc and the window's close
    // button leave it false, so they all count as a refusal.
    connect(sim, &QPushButton::clicked, this, [this] {
        m_continuar = true;
        accept();
    });
    connect(nao, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormInfoPedidoCorte::CarregarCortes()
{
    // An item ordered 10 and served 8 is listed, one served 10 is not. The left join keeps items
    // without a matching unit, which show an empty "Embalagem".
    auto c = AbrirConsulta(QStringLiteral("select pvipvcod, pviprocod, prodes, coalesce(uvedes, '') as uvedes, pviqtde, pviqtdeate"
                                          " from pvi join pro on procod = pviprocod"
                                          " left join uve on uvecod = pviuvecod and uveprocod = pviprocod"
                                          " where pvipvcod = any(:0::integer[]) and pviqtde <> pviqtdeate"
                                          " order by pvipvcod, pviprocod"),
                           ArrayInteirosSQL(m_pedidos));
    // Emptying the grid first lets a second load replace the rows instead of adding to them.
    DBGridRota->setRowCount(0);
    for (; !c->eof(); c->proximo()) {
        const int linha = DBGridRota->rowCount();
        DBGridRota->insertRow(linha);
        const QStringList valores{QString::number(c->inteiro(QStringLiteral("pvipvcod"))), QString::number(c->inteiro(QStringLiteral("pviprocod"))),
                                  c->texto(QStringLiteral("prodes")), c->texto(QStringLiteral("uvedes")),
                                  FormatarNumero(QStringLiteral("#,##0.00"), c->decimal(QStringLiteral("pviqtde"))),
                                  FormatarNumero(QStringLiteral("#,##0.00"), c->decimal(QStringLiteral("pviqtdeate")))};
        // The grid takes ownership of each item set here.
        for (int col = 0; col < valores.size(); ++col) DBGridRota->setItem(linha, col, new QTableWidgetItem(valores[col]));
    }
}

bool TFormInfoPedidoCorte::PossuiCortes() const { return DBGridRota->rowCount() > 0; }

bool TFormInfoPedidoCorte::ConfirmarCortes(const QList<int> &pedidos, QWidget *pai)
{
    TFormInfoPedidoCorte janela(pai);
    janela.DefinirPedidos(pedidos);
    janela.CarregarCortes();
    // With no cuts the window is never shown and the caller simply goes on.
    if (!janela.PossuiCortes()) return true;
    janela.exec();
    return janela.Continuar();
}

/*
 * Shows the pending titles of the group that a customer belongs to and lets the user block that
 * group. Analisar is the way in: it loads the group into a dialog on the stack, returns at once
 * when nothing is pending, and otherwise runs the dialog modally and reports back. CarregarGrupo
 * fills m_pendencias, whose titles the grid mirrors row by row, and moving through the grid makes
 * MostrarCliente fetch the summary of that row's customer. A block leaves its mark in m_bloqueado,
 * which is read after the dialog has closed.
 */
#include "counter/FormInfoGrupoCliente.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QLineEdit *campoLeituraGrupo(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}
// A missing date is an invalid QDate and gives an empty cell.
QString dataGrupo(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
} // namespace

TFormInfoGrupoCliente::TFormInfoGrupoCliente(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormInfoGrupoCliente"));
    setWindowTitle(QStringLiteral("Análise do Cliente"));
    resize(1000, 600);
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("INFORMAÇÕES DE GRUPO DE CLIENTE[v16.11.21.01]"), this));
    auto *cab = new QHBoxLayout;
    // Each pair ties a caption to the address of the member that will point to the new field, so
    // one loop lays out the header and fills the pointers that MostrarCliente later uses without a
    // test.
    const std::pair<const char *, QLineEdit **> campos[] = {{"Código", &EditCodigo},          {"Grupo", &EditGrupo},
                                                            {"Prim.Compra", &EditPrimCompra},  {"Ult.Compra", &EditUltCompra},
                                                            {"Maior.Compra", &EditMaiorCompra}, {"Maior.Atraso", &EditMaiorAtraso},
                                                            {"Vencido", &EditVencido}};
    for (const auto &c : campos) {
        auto *f = new QFormLayout;
        *c.second = campoLeituraGrupo(this, c.first);
        f->addRow(QString::fromUtf8(c.first), *c.second);
        cab->addLayout(f);
    }
    v->addLayout(cab);
    auto *titulos = new QGroupBox(QStringLiteral("Títulos Abertos"), this);
    auto *vt = new QVBoxLayout(titulos);
    DBGridRota = new QTableWidget(0, 15, titulos);
    DBGridRota->setObjectName(QStringLiteral("DBGridRota"));
    DBGridRota->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Descrição"), QStringLiteral("D.Venc"), QStringLiteral("D.Lan"),
                                           QStringLiteral("Sta"), QStringLiteral("COB"), QStringLiteral("Valor"), QStringLiteral("Atraso"),
                                           QStringLiteral("Juros"), QStringLiteral("Vl+Juros"), QStringLiteral("Bloqueado"), QStringLiteral("Obs. Bloq."),
                                           QStringLiteral("Banco"), QStringLiteral("Ag"), QStringLiteral("C.Corr")});
    DBGridRota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRota->setSelectionBehavior(QAbstractItemView::SelectRows);
    vt->addWidget(DBGridRota);
    v->addWidget(titulos, 1);
    auto *bloqueio = new QGroupBox(this);
    auto *hb = new QHBoxLayout(bloqueio);
    hb->addWidget(new QLabel(QStringLiteral("É possível bloquear os cliente desse grupo\npara evitar a ocorrência de vendas indesejadas\n"
                                            "pelo departamento financeiro"),
                             bloqueio));
    auto *fm = new QFormLayout;
    memoObsBloq = new QPlainTextEdit(bloqueio);
    memoObsBloq->setObjectName(QStringLiteral("memoObsBloq"));
    memoObsBloq->setMaximumHeight(60);
    fm->addRow(QStringLiteral("Observação de Bloqueio"), memoObsBloq);
    hb->addLayout(fm, 1);
    bbBloquear = new QPushButton(QStringLiteral("&Bloquear"), bloqueio);
    bbBloquear->setObjectName(QStringLiteral("bbBloquear"));
    // Decided once, as the dialog is built, for the logged company. With the setting off the
    // titles can still be examined.
    bbBloquear->setEnabled(BloqueioGrupoClienteHabilitado(EmpresaAtual));
    hb->addWidget(bbBloquear);
    v->addWidget(bloqueio);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    rodape->addWidget(tbSair);
    v->addLayout(rodape);
    connect(bbBloquear, &QPushButton::clicked, this, [this] { bbBloquearClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QDialog::reject);
    // Rows without a title behind them, such as -1 when the grid loses its current cell, are
    // ignored by MostrarCliente.
    connect(DBGridRota, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarCliente(linha); });
}

void TFormInfoGrupoCliente::CarregarGrupo(int cliente)
{
    m_pendencias = CarregarPendenciasGrupoCliente(cliente, EmpresaAtual);
    const auto &t = m_pendencias.titulos;
    DBGridRota->setRowCount(int(t.size()));
    for (int l = 0; l < int(t.size()); ++l) {
        const TTituloGrupoCliente &x = t[size_t(l)];
        const TLinhaExtratoBalcao &d = x.titulo;
        // The texts follow the order of the fifteen column titles. A bank code that is not above 0
        // stays blank.
        const QStringList celulas{QString::number(x.cliente), x.nome, dataGrupo(d.vencimento), dataGrupo(d.lancamento), d.status, d.tipoDocumento,
                                  d.valor.paraTextoBR(2), QString::number(d.diasAtraso), d.juros.paraTextoBR(2), d.montante.paraTextoBR(2),
                                  x.bloqueado ? QStringLiteral("S") : QStringLiteral("N"), x.observacaoBloqueio,
                                  d.banco > 0 ? QString::number(d.banco) : QString(), d.agencia, d.conta};
        for (int c = 0; c < celulas.size(); ++c) {
            auto *item = new QTableWidgetItem(celulas[c]);
            // Red marks the titles of a customer who is already blocked, so a group blocked in
            // part can be told from one still open.
            item->setForeground(x.bloqueado ? QColor(255, 0, 0) : QColor(Qt::black));
            DBGridRota->setItem(l, c, item);
        }
    }
    if (m_pendencias.PossuiPendencias()) {
        memoObsBloq->setPlainText(m_pendencias.ObservacaoBloqueio());
        DBGridRota->setCurrentCell(0, 0);
        // Called directly because setCurrentCell signals only a real change: if the first cell was
        // already current, the fields above the grid would otherwise stay as they were.
        MostrarCliente(0);
    }
}

// The group's code and description are the same for every row; the purchase dates, largest values
// and overdue total belong to the customer of the row.
void TFormInfoGrupoCliente::MostrarCliente(int linha)
{
    if (linha < 0 || linha >= int(m_pendencias.titulos.size())) return;
    const TResumoClienteBalcao r = ResumoFinanceiroClienteBalcao(m_pendencias.titulos[size_t(linha)].cliente);
    EditCodigo->setText(QString::number(m_pendencias.grupo));
    EditGrupo->setText(m_pendencias.descricao);
    EditPrimCompra->setText(dataGrupo(r.primeiraCompra));
    EditUltCompra->setText(dataGrupo(r.ultimaCompra));
    EditMaiorCompra->setText(r.maiorCompra.paraTextoBR(2));
    EditMaiorAtraso->setText(QString::number(r.maiorAtraso));
    EditVencido->setText(r.totalVencido.paraTextoBR(2));
}

// The window closes with either answer. Callers learn the outcome from GrupoBloqueado, not from
// the dialog's result, which is a rejection in both cases.
void TFormInfoGrupoCliente::bbBloquearClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja bloquear os cliente do grupo?"), tmConfirmacao) == mrYes) {
        BloquearGrupoCliente(m_pendencias.grupo, memoObsBloq->toPlainText());
        // Set only after the block has returned, so an exception thrown there leaves the group
        // reported as not blocked.
        m_bloqueado = true;
        MostrarMensagem(QStringLiteral("Clientes do Grupo bloqueados com sucesso"), tmInformacao);
    }
    reject();
}

TAnaliseGrupoCliente TFormInfoGrupoCliente::Analisar(int cliente, QWidget *pai)
{
    TFormInfoGrupoCliente janela(pai);
    janela.CarregarGrupo(cliente);
    // Tested before the notice and exec, so a customer whose group owes nothing causes no
    // interruption in the order window.
    if (!janela.PossuiPendencias()) return {};
    MostrarMensagem(QStringLiteral("Esse cliente está em um grupo que possui pendências financeiras"), tmInformacao);
    janela.exec();
    // Pending titles are certain at this point. The block flag can still be read because the
    // dialog object lives until the function returns.
    return {true, janela.GrupoBloqueado()};
}

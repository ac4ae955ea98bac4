/*
 * Shows the logged user's pending comments and answers in a table backed by m_itens, where row n
 * of the table is item n of the list. Atualizar rebuilds both together; Visualizar relies on that
 * match to find the item behind the current row, and refreshes afterwards. The main window reaches
 * the list through two callbacks handed over by InstalarListaComentariosVisitas.
 */
#include "commercial/visits/ListaComentariosVisitas.h"

#include "commercial/visits/FrmManVisitasVisu.h"
#include "framework/core/Aplicacao.h"
#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "shell/FormPrincipal.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TListaComentariosVisitas::TListaComentariosVisitas(QWidget *pai) : QGroupBox(QStringLiteral("Comentários de Visitas"), pai)
{
    setObjectName(QStringLiteral("GroupBoxComentarios"));
    auto *v = new QVBoxLayout(this);
    QComentarios = new QTableWidget(this);
    QComentarios->setObjectName(QStringLiteral("QComentarios"));
    QComentarios->setColumnCount(4);
    QComentarios->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Texto")});
    QComentarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QComentarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    QComentarios->setSelectionMode(QAbstractItemView::SingleSelection);
    QComentarios->verticalHeader()->hide();
    QComentarios->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(QComentarios, 1);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    v->addWidget(btVisualizar);
    connect(btVisualizar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Visualizar(); }); });
    connect(QComentarios, &QTableWidget::cellDoubleClicked, this, [this] { ExecutarTratandoExcecao([this] { Visualizar(); }); });
}

void TListaComentariosVisitas::Atualizar()
{
    m_itens = ComentariosPendentes(ParceiroUsuarioLogado);
    // Read before the rows are cleared, because emptying the table loses the current row.
    const int atual = QComentarios->currentRow();
    QComentarios->setRowCount(0);
    for (const TComentarioPendente &c : m_itens) {
        const int l = QComentarios->rowCount();
        QComentarios->insertRow(l);
        QComentarios->setItem(l, 0, new QTableWidgetItem(c.tipo == QLatin1String("C") ? QStringLiteral("Comentário") : QStringLiteral("Resposta")));
        // a comment without its date shows none (not the empty date's 01/01/1500)
        const bool semData = !c.data.isValid() || EhDataVazia(c.data.date());
        QComentarios->setItem(l, 1, new QTableWidgetItem(semData ? QString() : c.data.toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
        QComentarios->setItem(l, 2, new QTableWidgetItem(c.nomeCliente));
        // simplified() turns line breaks and runs of blanks into single spaces, so the comment
        // reads as one line.
        QComentarios->setItem(l, 3, new QTableWidgetItem(c.texto.simplified()));
    }
    // Keeps the selection near its old place: with row 4 current and 3 items left, the bound gives
    // row 2; with no current row, -1 becomes 0. An empty list is skipped because its upper bound
    // would be -1, below the lower one.
    if (!m_itens.isEmpty()) QComentarios->setCurrentCell(qBound(0, atual, int(m_itens.size()) - 1), 0);
    setVisible(!m_itens.isEmpty());
    btVisualizar->setEnabled(!m_itens.isEmpty());
}

void TListaComentariosVisitas::Visualizar()
{
    const int l = QComentarios->currentRow();
    if (l < 0 || l >= m_itens.size()) return;
    const TComentarioPendente c = m_itens[l];
    const bool resposta = c.tipo == QLatin1String("R");
    // Marking comes first so that the refresh at the end drops the answer from the list. A "C"
    // item is not marked here and stays listed until its vc_c_lido changes.
    if (resposta) MarcarRespostaLida(c.vcId);
    AbrirVisualizacaoVisita(window(), c.visita, resposta ? QStringLiteral("G") : QStringLiteral("V"));
    Atualizar();
}

void InstalarListaComentariosVisitas()
{
    TListaComentariosPrincipal lista;
    lista.criar = [](QWidget *pai) -> QWidget * {
        auto *l = new TListaComentariosVisitas(pai);
        l->Atualizar();
        return l;
    };
    lista.atualizar = [](QWidget *w) {
        // The callback receives a plain QWidget; the cast skips null or another type.
        if (auto *l = qobject_cast<TListaComentariosVisitas *>(w)) l->Atualizar();
    };
    DefinirListaComentariosPrincipal(std::move(lista));
}

/*
 * Shows the divergent quantities of the current company in a grid and saves each row as the user
 * leaves it, with no save button. A change of current row calls GravarLinha, which leaves the row
 * number in m_linhaDeixada and triggers acGravarLinha; the action writes and answers in m_gravou.
 * m_linhas holds the quantities as last read or written, and GravarDivergente compares them with
 * the stored ones. Carregar refills list and grid together, so a grid row and its list index stay
 * the same.
 */
#include "stock/pending/FormMnQtdeDiverg.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include "stock/pending/GradePendente.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormMnQtdeDiverg::TFormMnQtdeDiverg(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormMnQtdeDiverg"));
    setWindowTitle(QStringLiteral("Manutenção da Quantidade Divergente"));
    auto *v = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbAjuda = new QToolButton(this);
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbAjuda->setText(QStringLiteral("A&juda"));
    tbSair = new QToolButton(this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbSair->setText(QStringLiteral("&Sair"));
    barra->addWidget(tbAjuda);
    barra->addWidget(tbSair);
    barra->addStretch();
    v->addLayout(barra);
    Grade = new QTableWidget(0, 4, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("Prod"), QStringLiteral("Ref."), QStringLiteral("Descrição"), QStringLiteral("Qdte. Diverg.")});
    Grade->verticalHeader()->hide();
    Grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    v->addWidget(Grade);
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(tbAjuda, &QToolButton::clicked, this, [this] { AbrirTopicoAjuda(topicoAjudaJanela()); });
    // Moving between columns of one row saves nothing. m_carregando silences the signals raised
    // while Carregar rebuilds the rows, and a previous row of -1 means there was none to save.
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        if (!m_carregando && anterior >= 0 && anterior != linha) GravarLinha(anterior);
    });
    declararSemGravacao(tbAjuda);
    acGravarLinha = new QAction(this);
    acGravarLinha->setObjectName(QStringLiteral("acGravarLinha"));
    connect(acGravarLinha, &QAction::triggered, this, [this] {
        // Cleared first, so each early return below counts as not saved.
        m_gravou = false;
        if (!exigirDireito(TDireito::Alterar)) {
            // Without the right, the reload puts the stored quantity back over the typed one.
            Carregar();
            return;
        }
        const int linha = m_linhaDeixada;
        if (linha < 0 || linha >= m_linhas.size() || !Grade->item(linha, 3)) return;
        TDivergente &d = m_linhas[linha];
        const Decimal nova = TextoParaValor(Grade->item(linha, 3)->text());
        try {
            GravarDivergente(EmpresaAtual, d.produto, d.divergente, nova);
            // The new value becomes the one read. If 5 was read and 3 saved, the next change must
            // be compared with 3; keeping 5 would have it refused as altered by another user.
            d.divergente = nova;
            m_gravou = true;
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            // Shows the quantities as they are now stored and drops the refused text. The reload
            // replaces m_linhas, so d must not be used after it.
            Carregar();
        }
    });
    protegerAcao(acGravarLinha, TDireito::Alterar);
    // Users without the right get a read-only grid from the start.
    if (!permiteAcao(TDireito::Alterar)) Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Carregar();
}

// Reads the list again and rebuilds every row; the first three columns are read-only and the
// fourth holds the quantity.
void TFormMnQtdeDiverg::Carregar()
{
    m_carregando = true;
    m_linhas = ListarDivergentes(EmpresaAtual);
    Grade->setRowCount(static_cast<int>(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const TDivergente &d = m_linhas[r];
        const QStringList textos{QString::number(d.produto), d.referencia, d.descricao, d.divergente.paraTexto().replace(u'.', u',')};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c < 3) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            Grade->setItem(r, c, item);
        }
    }
    m_carregando = false;
}

// Answers true also when there was nothing to save: no such row, or a quantity equal to the one
// read. The comparison is made on numbers, not on text.
bool TFormMnQtdeDiverg::GravarLinha(int linha)
{
    if (linha < 0 || linha >= m_linhas.size() || !Grade->item(linha, 3)) return true;
    const Decimal nova = TextoParaValor(Grade->item(linha, 3)->text());
    if (nova == m_linhas[linha].divergente) return true;
    m_linhaDeixada = linha;
    // trigger() runs the connected code before it returns, so m_gravou already holds the result on
    // the next line.
    acGravarLinha->trigger();
    return m_gravou;
}

// Finds the first row, from the top, whose text in that column contains what was typed, ignoring
// case, and goes to its quantity. Moving there also saves the row left, through the current-cell
// signal.
void TFormMnQtdeDiverg::BuscarNaColuna(int coluna)
{
    const QString titulo = Grade->horizontalHeaderItem(coluna) ? Grade->horizontalHeaderItem(coluna)->text() : QString();
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Busca de Produto"), QStringLiteral("Informe (o/a) ") + titulo + u'.',
                                                QLineEdit::Normal, QString(), &ok).trimmed();
    if (!ok || texto.isEmpty()) return;
    for (int r = 0; r < Grade->rowCount(); ++r)
        if (Grade->item(r, coluna) && Grade->item(r, coluna)->text().contains(texto, Qt::CaseInsensitive)) {
            Grade->setCurrentCell(r, 3);
            return;
        }
    MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
}

bool TFormMnQtdeDiverg::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter moves to the next row's divergent quantity
    if (objeto == Grade && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Changing the current cell is what saves the row being left. On the last row there is no
        // next one, so Enter goes on to the base class.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && Grade->currentRow() + 1 < Grade->rowCount()) {
            Grade->setCurrentCell(Grade->currentRow() + 1, 3);
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormMnQtdeDiverg::closeEvent(QCloseEvent *evento)
{
    // the row being typed is left as well
    if (EditandoGradePend(Grade)) Grade->setFocus();
    // Closing does not change the current cell, so the last row visited has to be saved
    // explicitly. With an empty grid the row is -1 and GravarLinha does nothing.
    GravarLinha(Grade->currentRow());
    TFormBase::closeEvent(evento);
}

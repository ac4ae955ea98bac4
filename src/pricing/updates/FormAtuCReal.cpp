/*
 * Lists the real costs of the current company's products and lets the user retype them in the
 * grid. The buttons lead from selecting to editing to saving, and m_editando tells the key, close
 * and grid handlers which phase the window is in. m_custos keeps the costs as loaded, with row i
 * of the grid showing element i, and the save compares the two to find what changed. The order of
 * the rows must therefore not change between loading and saving.
 */
#include "pricing/updates/FormAtuCReal.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TFormAtuCReal::TFormAtuCReal(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAtuCReal"));
    setWindowTitle(QStringLiteral("Atualizar Custo Real"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, {"tbSelecionar", "Selecio&nar", "Seleciona Custo Real"}, BotaoAjuda,
                                           BotaoSair}));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Referência"),
                                        QStringLiteral("Custo Real")});
    for (const auto &[coluna, largura] : {std::pair{0, 70}, {1, 332}, {2, 86}, {3, 86}}) DBGrid1->setColumnWidth(coluna, largura);
    DBGrid1->verticalHeader()->hide();
    v->addWidget(DBGrid1, 1);
    tbAlterar->setEnabled(false);
    tbGravar->setEnabled(false);
    // the save writes; the select and the edit only lead to it
    declararSemGravacao(tbSelecionar);
    // Exceptions must not escape from a slot into Qt's event loop, so each action runs inside the
    // handler that deals with them.
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbSelecionarClick(); }); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbAlterarClick(); }); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbGravarClick(); }); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { localizarNaColuna(c); });
    // in edit, Enter moves to the next editable column and, past the last one, posts the row and
    // goes on to the next row: on the grid, and in a cell's editor once it gave its typing back
    InstalarRotinaTecla(DBGrid1, [this](QChar &t) {
        // an editor's Enter reaches the grid too: its close below moves once
        if (m_editando && !editorAberto()) AvancarColunaGradeSimples(DBGrid1, t);
    });
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget *, QAbstractItemDelegate::EndEditHint dica) {
        // Enter closes an editor with the hint SubmitModelCache, whereas Tab, Escape and loss of
        // focus give other hints. Only Enter should move on to the next editable cell.
        if (!m_editando || dica != QAbstractItemDelegate::SubmitModelCache) return;
        QChar t(Tecla::Enter);
        AvancarColunaGradeSimples(DBGrid1, t);
    });
    definirEdicao(false);
    resize(640, 420);
}

// A cell's editor is a direct child of the grid's viewport, so a visible child there means typing
// is in progress. Visibility is tested because a closed editor can exist hidden until Qt deletes
// it.
bool TFormAtuCReal::editorAberto() const
{
    for (const QWidget *w : DBGrid1->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return true;
    return false;
}

void TFormAtuCReal::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // The window can be shown more than once; the test keeps the user's name from being added to
    // the title again.
    if (!windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + u']');
}

// Refills both m_custos and the grid from the database, dropping typed values, and then sets the
// flags of the new items for the current m_editando.
void TFormAtuCReal::carregar()
{
    m_custos = LerCustosReais(EmpresaAtual);
    DBGrid1->setRowCount(int(m_custos.size()));
    for (int i = 0; i < int(m_custos.size()); ++i) {
        const TCustoReal &c = m_custos[size_t(i)];
        const QStringList textos{QString::number(c.produto), c.descricao, c.referencia, c.custo.paraTextoBR(2)};
        for (int k = 0; k < textos.size(); ++k) DBGrid1->setItem(i, k, new QTableWidgetItem(textos[k]));
    }
    definirEdicao(m_editando);
}

void TFormAtuCReal::definirEdicao(bool editando)
{
    m_editando = editando;
    // In edit any trigger opens a cell and single cells are selected; in consultation nothing
    // opens and whole rows are selected.
    DBGrid1->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        for (int k = 0; k < DBGrid1->columnCount(); ++k)
            if (QTableWidgetItem *it = DBGrid1->item(i, k)) {
                Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                // Only the cost can be typed over. The flags are replaced as a whole because new
                // items are editable by default.
                if (editando && k == ColunaCusto) f |= Qt::ItemIsEditable;
                it->setFlags(f);
            }
    DefinirTextoPainel(this, 1, editando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

void TFormAtuCReal::tbSelecionarClick()
{
    carregar();
    tbAlterar->setEnabled(!m_custos.empty());
    // Selecting is done once; after that, saving and giving up reload the list themselves.
    tbSelecionar->setEnabled(false);
    definirEdicao(false);
}

void TFormAtuCReal::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    tbAlterar->setEnabled(false);
    tbSelecionar->setEnabled(false);
    // During an edit the exit button is off, leaving saving or Escape as the ways back to
    // consultation.
    tbSair->setEnabled(false);
    tbGravar->setEnabled(true);
    definirEdicao(true);
}

void TFormAtuCReal::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    std::vector<TCustoReal> alterados;
    for (int i = 0; i < DBGrid1->rowCount() && i < int(m_custos.size()); ++i) {
        // The copy keeps the product's code and takes only the new cost. A loaded 12.50 typed over
        // with 13.00 joins the list; a cell that still reads as 12.50 is skipped.
        TCustoReal c = m_custos[size_t(i)];
        const Decimal typed = TextoParaValor(DBGrid1->item(i, ColunaCusto)->text());
        if (typed == c.custo) continue;
        c.custo = typed;
        alterados.push_back(c);
    }
    // a failure keeps nothing and leaves the window in edit with what was typed
    GravarCustosReais(EmpresaAtual, alterados);
    // Reached only when the write did not throw, so the buttons never show consultation after a
    // failed save.
    tbGravar->setEnabled(false);
    tbAlterar->setEnabled(true);
    tbSair->setEnabled(true);
    carregar();
    // carregar ran with m_editando still true and left the new cells editable, so the edit has to
    // be ended here.
    definirEdicao(false);
}

// Finds the first row, from the top, whose text in the clicked column starts with what was typed,
// ignoring case. Codes are compared as text too: typing 12 stops at product 120 if that row comes
// before product 12.
void TFormAtuCReal::localizarNaColuna(int coluna)
{
    QTableWidgetItem *titulo = DBGrid1->horizontalHeaderItem(coluna);
    bool ok = false;
    const QString texto = QInputDialog::getText(this, QStringLiteral("Busca de Produtos"),
                                                QStringLiteral("Informe (o/a) ") + (titulo ? titulo->text() : QString()) + u'.',
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok || texto.isEmpty()) return;
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        if (DBGrid1->item(i, coluna)->text().startsWith(texto, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentCell(i, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Produto não encontrado."), tmInformacao);
}

void TFormAtuCReal::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // The key is consumed first, so Escape has no further effect whatever the user answers.
        tecla = 0;
        if (!m_editando) {
            close();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        tbGravar->setEnabled(false);
        tbAlterar->setEnabled(!m_custos.empty());
        tbSair->setEnabled(true);
        // Cleared before the reload, so that carregar restores the stored costs and locks the
        // cells in one go.
        m_editando = false;
        carregar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormAtuCReal::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // With the exit button off during an edit, this question meets the other ways of closing, such
    // as the window's frame. Cancel keeps the window open, yes saves first, and no closes without
    // writing the typed costs.
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) tbGravarClick();
    }
    TFormBase::FormClose(sender, acao);
}

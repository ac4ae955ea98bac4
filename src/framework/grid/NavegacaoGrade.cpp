#include "framework/grid/NavegacaoGrade.h"

#include "framework/grid/EditorCelula.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {
bool GradeAbreEditores(const QTableView *grade) { return grade->editTriggers() != QAbstractItemView::NoEditTriggers; }

constexpr char kRotinaDoFramework[] = "zv_rotina_grade_framework";

// A key routine of the window's own on the grid (its Enter means something of its own).
bool TemRotinaTeclaPropria(const QTableView *grade)
{
    for (QObject *filho : grade->children())
        if (dynamic_cast<TRotinaTecla *>(filho) && filho->objectName() != QLatin1String(kRotinaDoFramework)) return true;
    return false;
}

// A row with an editable column: the grid follows the rule.
bool LinhaEditavel(const QTableView *grade, int linha)
{
    const QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (ColunaEditavelGrade(grade, m->index(linha, c))) return true;
    return false;
}

// The grid whose cell editor the widget is (or is inside).
QTableView *GradeDoEditor(QWidget *w, QWidget **editor)
{
    for (int nivel = 0; w && nivel < 3; ++nivel, w = w->parentWidget())
        if (EhEditorCelula(w)) {
            QWidget *viewport = w->parentWidget();
            auto *grade = viewport ? qobject_cast<QTableView *>(viewport->parentWidget()) : nullptr;
            if (grade && grade->viewport() == viewport) {
                *editor = w;
                return grade;
            }
            return nullptr;
        }
    return nullptr;
}

// The editor's text into its cell and the editor closed, the grid keeping the focus: through
// the delegate's signals, as its own Enter does, so a window that posts the row when an editor
// closes still does.
void FecharEditor(QTableView *grade, QWidget *editor, bool enviar)
{
    QAbstractItemDelegate *d = grade->itemDelegateForIndex(grade->currentIndex());
    if (!d) return;
    emit d->commitData(editor);
    emit d->closeEditor(editor, enviar ? QAbstractItemDelegate::SubmitModelCache : QAbstractItemDelegate::NoHint);
}
} // namespace

bool ColunaEditavelGrade(const QTableView *grade, const QModelIndex &indice)
{
    if (!grade || !indice.isValid() || grade->isColumnHidden(indice.column())) return false;
    if (!(indice.flags() & Qt::ItemIsEditable)) return false;
    const auto *g = grade->findChild<TGridCustomizado *>(QString(), Qt::FindDirectChildrenOnly);
    if (g && g->colunaMarcacao() == indice.column()) return false;
    return true;
}

bool MoverColunaEditavel(QTableView *grade, bool avancar, TFimGrade fim, bool abrirEditor)
{
    QAbstractItemModel *m = grade ? grade->model() : nullptr;
    if (!m || m->rowCount() == 0 || m->columnCount() == 0) return false;
    const int colunas = m->columnCount(), linhas = m->rowCount();
    const QModelIndex atual = grade->currentIndex();
    // the columns in the order they are shown (a window may move them)
    QHeaderView *cabecalho = grade->horizontalHeader();
    int linha = atual.isValid() ? atual.row() : 0;
    int coluna = atual.isValid() ? cabecalho->visualIndex(atual.column()) : (avancar ? -1 : colunas);
    const int passo = avancar ? 1 : -1;
    // two turns at most: past a row end, and a row without an editable column never loops
    for (int passos = 0; passos <= 2 * colunas + 1; ++passos) {
        coluna += passo;
        if (coluna >= colunas || coluna < 0) {
            const int outra = linha + passo;
            if (outra < 0 || outra >= linhas) {
                if (fim == TFimGrade::Sair) return false;
            } else {
                linha = outra;
            }
            coluna = avancar ? 0 : colunas - 1;
        }
        const QModelIndex alvo = m->index(linha, cabecalho->logicalIndex(coluna));
        if (!ColunaEditavelGrade(grade, alvo)) continue;
        // another row: the row left is posted (the grid's binding moves the dataset)
        const bool outraLinha = !atual.isValid() || alvo.row() != atual.row();
        {
            // a cell reached without its editor stays closed even in a grid that opens the
            // current cell (a click into an editor opened so would place the cursor in its text)
            const QAbstractItemView::EditTriggers gatilhos = grade->editTriggers();
            if (!abrirEditor) grade->setEditTriggers(gatilhos & ~QAbstractItemView::CurrentChanged);
            grade->setCurrentIndex(alvo);
            grade->setEditTriggers(gatilhos);
        }
        if (outraLinha) m->submit();
        grade->scrollTo(alvo);
        if (!grade->hasFocus()) grade->setFocus(Qt::OtherFocusReason);
        // a window that keeps the user in a cell (a code that does not exist) may have put the
        // grid back there
        if (abrirEditor && grade->currentIndex() == alvo) grade->edit(alvo);
        return true;
    }
    return false;
}

bool TratarTeclaNavegacaoGrade(QObject *receptor, QKeyEvent *evento)
{
    if (!receptor || !receptor->isWidgetType() || evento->type() != QEvent::KeyPress) return false;
    const int k = evento->key();
    const Qt::KeyboardModifiers mods = evento->modifiers() & ~Qt::KeypadModifier;
    const bool tab = (k == Qt::Key_Tab && mods == Qt::NoModifier) || (k == Qt::Key_Backtab && (mods & ~Qt::ShiftModifier) == Qt::NoModifier)
                     || (k == Qt::Key_Tab && mods == Qt::ShiftModifier);
    const bool enter = (k == Qt::Key_Return || k == Qt::Key_Enter) && mods == Qt::NoModifier;
    if (!tab && !enter) return false;
    const bool avancar = enter || (k == Qt::Key_Tab && mods == Qt::NoModifier);
    auto *w = static_cast<QWidget *>(receptor);
    QWidget *editor = nullptr;
    QTableView *grade = qobject_cast<QTableView *>(w);
    if (!grade) {
        grade = GradeDoEditor(w, &editor);
        if (!grade) return false;
        // a memo in a cell keeps its line breaks
        if (enter && (qobject_cast<QPlainTextEdit *>(editor) || qobject_cast<QTextEdit *>(editor))) return false;
    }
    if (!grade->model() || !GradeAbreEditores(grade) || grade->model()->rowCount() == 0) return false;
    const QModelIndex atual = grade->currentIndex();
    if (!LinhaEditavel(grade, atual.isValid() ? atual.row() : 0)) return false;
    // a grid's own Enter
    if (enter && (TemRotinaTeclaPropria(grade) || TemEnterProprio(grade))) return false;
    // the cell being edited takes its text first
    if (editor) FecharEditor(grade, editor, enter);
    // Tab from a cell being edited opens the next one (Qt's habit); after Enter the cell reached
    // is selected, and a key typed there opens it
    if (MoverColunaEditavel(grade, avancar, enter ? TFimGrade::Voltar : TFimGrade::Sair, editor && tab)) return true;
    // Tab past the grid's last editable cell: on to the next control
    SairPeloTab(grade, avancar);
    return true;
}

void DeclararRotinaGradeDoFramework(TRotinaTecla *rotina)
{
    if (rotina) rotina->setObjectName(QLatin1String(kRotinaDoFramework));
}

bool TratarCliqueNavegacaoGrade(QObject *receptor, QEvent *evento)
{
    // the grid's triggers while a click on its current cell goes on, and that cell
    static const char kGatilhos[] = "zv_gatilhos_clique", kCelula[] = "zv_celula_clique";
    if (!receptor || !receptor->isWidgetType()) return false;
    auto *viewport = static_cast<QWidget *>(receptor);
    auto *grade = viewport->parentWidget() ? qobject_cast<QTableView *>(viewport->parentWidget()) : nullptr;
    if (!grade || grade->viewport() != viewport || !grade->model()) return false;
    auto *mouse = static_cast<QMouseEvent *>(evento);
    if (evento->type() == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier || grade->property(kGatilhos).isValid()) return false;
        const QAbstractItemView::EditTriggers gatilhos = grade->editTriggers();
        if (!(gatilhos & QAbstractItemView::SelectedClicked)) return false;
        const QModelIndex i = grade->indexAt(mouse->position().toPoint());
        if (!i.isValid() || i != grade->currentIndex() || !grade->selectionModel() || !grade->selectionModel()->isSelected(i)
            || !ColunaEditavelGrade(grade, i))
            return false;
        // a click on the cell already current opens it at once, as a grid of the system does:
        // Qt's delayed opening would hold back the keys typed right after the click
        grade->setEditTriggers(gatilhos & ~QAbstractItemView::SelectedClicked);
        grade->setProperty(kGatilhos, int(gatilhos));
        grade->setProperty(kCelula, QVariant::fromValue(QPersistentModelIndex(i)));
    } else if (evento->type() == QEvent::MouseButtonRelease && grade->property(kGatilhos).isValid()) {
        // once the release is done: the grid's triggers back, and the cell opened
        QPointer<QTableView> g(grade);
        QTimer::singleShot(0, grade, [g] {
            if (!g) return;
            const QVariant v = g->property(kGatilhos);
            if (!v.isValid()) return;
            const auto alvo = g->property(kCelula).value<QPersistentModelIndex>();
            g->setProperty(kGatilhos, QVariant());
            g->setProperty(kCelula, QVariant());
            g->setEditTriggers(QAbstractItemView::EditTriggers(v.toInt()));
            if (alvo.isValid() && g->currentIndex() == QModelIndex(alvo)) g->edit(alvo);
        });
    }
    return false;
}

/*
 * Builds and prepares the editors that grids open on their cells. createEditor takes Qt's default
 * editor, limits a line edit to numbers when celulaNumerica says so, and attaches a
 * TAberturaEditorCelula, an event filter that selects the text and absorbs the opening mouse
 * gesture. PrepararEditorCelula can also be applied to editors from other delegates, since a
 * second call on the same editor does nothing.
 */
#include "framework/grid/EditorCelula.h"

#include "framework/data/CamposModelo.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <typeinfo>

namespace {
constexpr char kNomeAberturaEditor[] = "zv_abertura_editor_celula";

// A spin box holds its text in an inner line edit; another kind of editor, such as a combo box,
// gives null and then has nothing to select.
QLineEdit *EdicaoDoEditor(QWidget *editor)
{
    if (auto *e = qobject_cast<QLineEdit *>(editor)) return e;
    if (qobject_cast<QAbstractSpinBox *>(editor)) return editor->findChild<QLineEdit *>();
    return nullptr;
}

// All the text selected on every focus; the press and double click of the gesture that
// opened the editor (they arrive within a double click's time) are kept from it.
class TAberturaEditorCelula : public QObject {
public:
    explicit TAberturaEditorCelula(QWidget *editor) : QObject(editor), m_editor(editor)
    {
        setObjectName(QLatin1String(kNomeAberturaEditor));
        m_edicao = EdicaoDoEditor(editor);
        m_abertura.start();
        editor->installEventFilter(this);
        // Focus and mouse events of a spin box may reach either widget, so both are watched.
        if (m_edicao && m_edicao != editor) m_edicao->installEventFilter(this);
        selecionarTudo();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_editor.data() && objeto != m_edicao.data()) return false;
        switch (evento->type()) {
        case QEvent::FocusIn:
            selecionarTudo();
            break;
        case QEvent::KeyPress:
            m_gestoAbertura = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // With an interval of 400 ms, a press at 50 ms is swallowed, the double click at 120
            // ms is swallowed and ends the gesture, and a press at 200 ms reaches the editor and
            // places the cursor as usual.
            if (m_gestoAbertura && m_abertura.elapsed() <= QApplication::doubleClickInterval()) {
                if (evento->type() == QEvent::MouseButtonDblClick) m_gestoAbertura = false;
                selecionarTudo();
                return true;
            }
            m_gestoAbertura = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void selecionarTudo()
    {
        if (m_edicao) m_edicao->selectAll();
    }

    QPointer<QWidget> m_editor;
    QPointer<QLineEdit> m_edicao;
    QElapsedTimer m_abertura;
    bool m_gestoAbertura = true;
};

bool TipoNumerico(TipoCampo t)
{
    return t == TipoCampo::Inteiro || t == TipoCampo::Grande || t == TipoCampo::Decimal || t == TipoCampo::Real;
}
} // namespace

TEditorCelulaGrade::TEditorCelulaGrade(QObject *pai) : QStyledItemDelegate(pai) {}

void TEditorCelulaGrade::definirTodasNumericas(bool numericas, bool negativo)
{
    m_todas = numericas;
    m_todasNegativo = negativo;
}

// Calling again for the same column replaces its sign rule, as the two sets are kept in step.
void TEditorCelulaGrade::definirColunaNumerica(int coluna, bool negativo)
{
    m_colunas.insert(coluna);
    if (negativo) m_colunasNegativo.insert(coluna);
    else m_colunasNegativo.remove(coluna);
}

// The first rule that applies decides: all numeric, then the column's own setting, then the
// field's type. Column 3 set without a sign refuses a minus even over a Decimal field, which by
// itself would allow it.
bool TEditorCelulaGrade::celulaNumerica(const QModelIndex &indice, bool *negativo) const
{
    bool sinal = false, numerica = false;
    if (m_todas) {
        numerica = true;
        sinal = m_todasNegativo;
    } else if (m_colunas.contains(indice.column())) {
        numerica = true;
        sinal = m_colunasNegativo.contains(indice.column());
    } else if (indice.isValid() && TipoNumerico(TipoCampoColuna(indice.model(), indice.column()))) {
        numerica = true;
        sinal = true;   // a field's own rules judge the value when it is written
    }
    if (negativo) *negativo = sinal;
    return numerica;
}

QWidget *TEditorCelulaGrade::createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    QWidget *w = QStyledItemDelegate::createEditor(pai, opcao, indice);
    bool negativo = false;
    if (auto *e = qobject_cast<QLineEdit *>(w); e && celulaNumerica(indice, &negativo)) RestringirEdicaoNumerica(e, negativo);
    if (w) PrepararEditorCelula(w);
    return w;
}

void RestringirEdicaoNumerica(QLineEdit *edit, bool negativo)
{
    if (!edit) return;
    // setText does not emit textEdited, so this does not call itself. It does move the cursor to
    // the end, hence the restore: "12.5" with the cursor at 3 becomes "12,5" with it at 3 again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
        if (!t.contains(u'.')) return;
        const int cursor = edit->cursorPosition();
        edit->setText(QString(t).replace(u'.', u','));
        edit->setCursorPosition(cursor);
    });
    // The point must pass the validator too, because a refused key would not reach textEdited to
    // be changed; "12.5" is accepted, "1,2,3" is not.
    const QString padrao = negativo ? QStringLiteral("-?[0-9]*[,.]?[0-9]*") : QStringLiteral("[0-9]*[,.]?[0-9]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), edit));
}

TEditorCelulaGrade *UsarEditorCelula(QAbstractItemView *grade)
{
    if (!grade) return nullptr;
    QAbstractItemDelegate *atual = grade->itemDelegate();
    // dynamic_cast is used because the class declares no Q_OBJECT for qobject_cast to rely on.
    if (auto *e = dynamic_cast<TEditorCelulaGrade *>(atual)) return e;
    // a delegate of the window's own (a painter) stays; its editors are still prepared
    if (atual && typeid(*atual) != typeid(QStyledItemDelegate)) return nullptr;
    auto *e = new TEditorCelulaGrade(grade);
    grade->setItemDelegate(e);
    return e;
}

bool EhEditorCelula(const QWidget *w)
{
    if (!w || !(qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))) return false;
    const QWidget *porta = w->parentWidget();
    const auto *grade = porta ? qobject_cast<const QAbstractItemView *>(porta->parentWidget()) : nullptr;
    // (a widget the window placed on a cell is taken as one too: all its text selected when
    // it takes the focus does no harm there)
    return grade && grade->viewport() == porta;
}

void PrepararEditorCelula(QWidget *editor)
{
    // The object name marks an editor as prepared; the search stops at direct children, so a
    // prepared widget nested deeper does not count.
    if (!editor || editor->findChild<TAberturaEditorCelula *>(QLatin1String(kNomeAberturaEditor), Qt::FindDirectChildrenOnly)) return;
    new TAberturaEditorCelula(editor);
}

/*
 * Offers a quick-search box and turns its text into an SQL condition over several fields. m_texto
 * holds what the user typed, apart from what the box shows, because an empty box without focus
 * displays a marker word. eventFilter keeps the two in step: it shows the typed text on focus and
 * brings the marker back on leaving. GerarFiltro reads m_texto, so the marker never becomes a
 * search.
 */
#include "framework/search/FrameEditBusca.h"

#include "framework/data/Campo.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/core/Excecao.h"
#include "framework/search/PadraoPesquisa.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
const QString Marcador = QStringLiteral("PESQUISAR");

// The name is pasted into the SQL text, since a column name cannot be a bound parameter. NOME_1 is
// returned unchanged; 1NOME or T.NOME throws Excecao.
QString ColunaVerificada(const QString &nome)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(nome).hasMatch()) throw Excecao(QStringLiteral("Coluna inválida na busca: \"%1\".").arg(nome));
    return nome;
}

// Each condition starts with "or" and compares the field as text, so one typed pattern can be
// tried on numbers, dates and strings alike.
QString Condicao(const TCampo &campo, const QString &parametro)
{
    const QString n = ColunaVerificada(campo.nome());
    switch (campo.tipo()) {
    case TipoCampo::Decimal:
    case TipoCampo::Real:
        // The value is rounded to two places and grouped before the comparison, so the user has to
        // type the separators as the server writes them.
        return QStringLiteral(" or to_char(round(%1,2),'FM999G999G999G999D99') like %2 ").arg(n, parametro);
    case TipoCampo::Data:
        // The day comes first, so a pattern of 05/03% finds 5 March of any year.
        return QStringLiteral(" or cast(to_char(%1,'dd/mm/yyyy') as varchar(20)) like %2 ").arg(n, parametro);
    case TipoCampo::DataHora:
        return QStringLiteral(" or cast(to_char(%1,'dd/mm/yyyy hh24:mi:ss') as varchar(20)) like %2 ").arg(n, parametro);
    default:
        return QStringLiteral(" or cast(%1 as varchar(20)) like %2 ").arg(n, parametro);
    }
}
} // namespace

TFrameEditBusca::TFrameEditBusca(QWidget *pai) : QFrame(pai)
{
    setObjectName(QStringLiteral("FrameEditBusca"));
    // in a window's layout it keeps its height (the label over the rounded box) and follows
    // the width it is given
    setMinimumSize(160, 43);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(367, 43);
    Label1 = new QLabel(QStringLiteral("Busca Rápida"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 0, 120, 14);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 15, 367, 27);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid gray; border-radius: 8px; background: white; }"));
    EditBusca = new QLineEdit(this);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    EditBusca->setFrame(false);
    EditBusca->setGeometry(8, 19, 351, 19);
    EditBusca->installEventFilter(this);
    // capitals as typed
    connect(EditBusca, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText does not emit textEdited, so this does not call itself. It does move the cursor
        // to the end, hence the position is saved and put back.
        if (t != t.toUpper()) {
            const int cursor = EditBusca->cursorPosition();
            EditBusca->setText(t.toUpper());
            EditBusca->setCursorPosition(cursor);
        }
    });
    mostrarMarcador();
}

QSize TFrameEditBusca::sizeHint() const { return {367, 43}; }

void TFrameEditBusca::resizeEvent(QResizeEvent *evento)
{
    QFrame::resizeEvent(evento);
    Shape1->setGeometry(0, 15, width(), 27);
    // The edit keeps 8 pixels free on both sides of the box: a width of 367 gives 351.
    EditBusca->setGeometry(8, 19, width() - 16, 19);
}

// Changes the display and leaves m_texto alone.
void TFrameEditBusca::mostrarMarcador()
{
    EditBusca->setText(Marcador);
    QFont f = EditBusca->font();
    f.setBold(true);
    f.setItalic(true);
    EditBusca->setFont(f);
    QPalette p = EditBusca->palette();
    p.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0).darker(150));
    EditBusca->setPalette(p);
}

bool TFrameEditBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditBusca) {
        switch (evento->type()) {
        // Taken at key release, when the edit has already handled the key press and holds the new
        // text.
        case QEvent::KeyRelease: m_texto = EditBusca->text(); break;
        case QEvent::FocusIn:
            DestacarCampo(EditBusca);
            Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid gray; border-radius: 8px; background: #0080C0; }"));
            // The frame's own font and palette undo the bold, italic and grey of the marker.
            EditBusca->setFont(font());
            EditBusca->setPalette(palette());
            EditBusca->setText(m_texto);
            break;
        case QEvent::FocusOut:
            RestaurarCorCampo(EditBusca);
            Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid gray; border-radius: 8px; background: white; }"));
            // The text must be read before the marker can replace it, or the marker would be
            // stored as typed text.
            m_texto = EditBusca->text();
            if (m_texto.trimmed().isEmpty()) mostrarMarcador();
            break;
        default: break;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}

// Placeholders are numbered from primeiroParametro, so the filter can follow conditions that
// already use parameters. Starting at 3 with two fields gives :3 and :4, and valores holds the
// pattern twice, in that order. An empty text gives an empty filter.
TFiltroSQL TFrameEditBusca::GerarFiltro(const QList<TCampo *> &campos, int primeiroParametro) const
{
    TFiltroSQL f;
    if (m_texto.isEmpty()) return f;
    // The wildcard stands just at the end, so the search is by prefix: JO becomes JO% and finds
    // JOSE but not MAJOR.
    const QString padrao = EscaparLike(m_texto) + u'%';
    // The false first term lets every condition begin with "or". If the list has no usable field,
    // the group stays false and no row matches.
    f.sql = QStringLiteral(" and (\r\n     1 <> 1 \r\n");
    int n = primeiroParametro;
    for (const TCampo *c : campos) {
        // A null field is skipped before n advances, so the numbers stay without gaps and match
        // the order of valores.
        if (!c) continue;
        f.sql += Condicao(*c, QStringLiteral(":%1").arg(n++)) + QStringLiteral("\r\n");
        f.valores << padrao;
    }
    f.sql += QStringLiteral(")\r\n");
    return f;
}

/*
 * Shows styled balloons in place of plain tool tips: a TDicaBalao, child of its control,
 * intercepts the control's ToolTip event and displays its own HTML. ConfigurarDicasBalao splits
 * each hint and passes it to MostrarDicaBalao, which updates an existing balloon or creates one.
 * The toolTip text itself stays on the control, so a later run picks up changed hints.
 */
#include "framework/forms/DicasBalao.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

TDicaBalao::TDicaBalao(QWidget *controle, int icone, const QString &titulo, const QString &texto) : QObject(controle)
{
    setObjectName(QStringLiteral("DicaBalao"));
    definir(icone, titulo, texto);
    controle->installEventFilter(this);
}

void TDicaBalao::definir(int icone, const QString &titulo, const QString &texto)
{
    // The remainder keeps the sign in C++, so 4 is added before the second modulo: 5 becomes 1 and
    // -1 becomes 3. This keeps m_icone within the four entries of simbolos.
    m_icone = ((icone % 4) + 4) % 4;
    m_titulo = titulo;
    m_texto = texto;
}

QString TDicaBalao::html() const
{
    static const char *const simbolos[] = {"", "&#9432; ", "&#9888; ", "&#10006; "};
    // Escaping must come before the line breaks are inserted, or the <br/> tags would be shown as
    // text.
    QString corpo = m_texto.toHtmlEscaped();
    corpo.replace(u'\n', QStringLiteral("<br/>"));
    // The three values go in through a single arg call, so a "%2" typed in a title is not taken
    // for a placeholder.
    return QStringLiteral("<div style='background:white;color:black'><b>%1%2</b><br/>%3</div>")
        .arg(QLatin1String(simbolos[m_icone]), m_titulo.toHtmlEscaped(), corpo);
}

bool TDicaBalao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::ToolTip && objeto == parent()) {
        auto *w = static_cast<QWidget *>(objeto);
        // Passing the control's rectangle makes Qt hide the balloon once the mouse leaves it.
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), html(), w, w->rect());
        return true;   // the control's own tool tip is not shown
    }
    return QObject::eventFilter(objeto, evento);
}

TDicaBalao *DicaBalao(const QWidget *controle)
{
    // Looks at direct children only, so a container does not return the balloon of a control
    // inside it.
    return controle ? controle->findChild<TDicaBalao *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TDicaBalao *MostrarDicaBalao(QWidget *controle, int icone, const QString &titulo, const QColor &, const QString &texto)
{
    if (!controle) return nullptr;
    if (TDicaBalao *d = DicaBalao(controle)) {
        d->definir(icone, titulo, texto);
        return d;
    }
    return new TDicaBalao(controle, icone, titulo, texto);
}

void SepararDica(const QString &dica, QString &titulo, QString &texto)
{
    const qsizetype barra = dica.indexOf(u'|');
    if (barra < 0) {
        titulo = QStringLiteral("Informação");
        texto = dica;
        return;
    }
    titulo = dica.left(barra);
    texto = dica.mid(barra + 1);
    texto.replace(u'|', u'\n');
}

void ConfigurarDicasBalao(QWidget *form)
{
    if (!form) return;
    // Takes descendants at every depth but not the form itself; controls created after this call
    // need another one.
    const auto controles = form->findChildren<QWidget *>();
    for (QWidget *c : controles) {
        if (c->toolTip().isEmpty()) continue;
        QString titulo, texto;
        SepararDica(c->toolTip(), titulo, texto);
        MostrarDicaBalao(c, idInformacao, titulo, Qt::white, texto);
    }
}

#pragma once
// The building blocks of the HTML report of an XML import against a purchase order. They
// put together markup only: every text that comes from the supplier's file is escaped by the
// caller (Esc) before it reaches them.
#include <QString>

namespace HTMLPedido {

inline QString Esc(const QString &t) { return t.toHtmlEscaped(); }

inline QString Tabela(const QString &conteudo, bool fechar, const QString &largura)
{
    return QStringLiteral("<table cellspacing=0; style=\"width: ") + largura + QStringLiteral("px; border: 1px solid black;\">") + conteudo +
           (fechar ? QStringLiteral("</table>") : QString());
}

inline QString LinhaTabela(const QStringList &celulas)
{
    QString r = QStringLiteral("<tr>");
    for (const QString &c : celulas) r += QStringLiteral("<td style=\"border: 1px solid black;\">") + c + QStringLiteral("</td>");
    return r + QStringLiteral("</tr>");
}

inline QString Celula(const QString &texto, int largura, const QString &estilo = QString())
{
    return QStringLiteral("<td style=\"width: ") + QString::number(largura) + QStringLiteral("px;border: 1px solid black;") + estilo +
           QStringLiteral("\">") + texto + QStringLiteral("</td>");
}

inline QString Texto(const QString &texto, bool negrito, const QString &cor, const QString &estilo = QString())
{
    return QStringLiteral("<div style = \"") + (negrito ? QStringLiteral("font-weight: bold") : QString()) + QStringLiteral(";color:") + cor +
           u';' + estilo + QStringLiteral("\">") + texto + QStringLiteral("</div>");
}

inline QString Separador() { return QStringLiteral("<hr>"); }

// kind "advertencia": yellow; any other kind ("erro"): red
inline QString LinhaDivergencia(const QString &rotulo, const QString &pedido, const QString &nota, const QString &tipo)
{
    const bool aviso = tipo == QLatin1String("advertencia");
    const QString fundo = aviso ? QStringLiteral("yellow") : QStringLiteral("red"), frente = aviso ? QStringLiteral("black") : QStringLiteral("red");
    return QStringLiteral("<tr>") +
           Celula(Texto(QStringLiteral("!"), true, QStringLiteral("black"), QStringLiteral("text-align:center")), 50,
                  QStringLiteral("background-color:") + fundo + QStringLiteral(";color:") + frente) +
           Celula(Texto(QStringLiteral("Divergencia: \"") + rotulo + u'"', false, QStringLiteral("black")), 200) +
           Celula(Texto(QStringLiteral("Pedido<br>Nota"), false, QStringLiteral("black")), 200) +
           Celula(Texto(pedido + QStringLiteral("<br>") + nota, false, QStringLiteral("black")), 200) + QStringLiteral("</tr>");
}

// the report as the browser shows it
inline QString Pagina(const QString &relatorio)
{
    return QStringLiteral("<html><body style = 'font-size:15px;' >") + relatorio + QStringLiteral("</body></html>");
}

} // namespace HTMLPedido

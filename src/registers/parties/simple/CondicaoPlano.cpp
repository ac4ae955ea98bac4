#include "registers/parties/simple/CondicaoPlano.h"

#include "framework/core/Excecao.h"
#include "framework/calendar/PrazosParcelas.h"

#include <QRegularExpression>

QString MensagemCondicaoInvalida()
{
    return QStringLiteral("Condição inválida! Informe os dias das parcelas separados por \";\", por exemplo 30;60;90.");
}

TCondicaoPlano NormalizarCondicaoPlano(const QString &digitada)
{
    // days of up to four digits: a term of 27 years is no payment plan, and the sums stay small
    static const QRegularExpression dia(QStringLiteral("^[0-9]{1,4}$"));
    for (const QString &item : digitada.split(u';')) {
        const QString d = item.trimmed();
        if (!d.isEmpty() && !dia.match(d).hasMatch()) throw Excecao(MensagemCondicaoInvalida());
    }
    TCondicaoPlano r;
    r.Condicao = OrdenarPrazos(digitada);
    r.NumeroParcelas = ContarItensLista(r.Condicao);
    r.PrazoMedio = MediaPrazosCondicao(r.Condicao);
    return r;
}

/*
 * Checks a date typed as text in a masked edit. ValidarDataTexto lets blank input through,
 * requires the rest to be filled in, then normalises a copy and tests the numbers cut from its
 * fixed positions against the length of the month. The copy serves the check only; the caller's
 * text stays as typed.
 */
#include "framework/text/DataTexto.h"

#include "framework/forms/Mensagem.h"
#include "framework/text/TratamentoTexto.h"

#include <QStringList>

int DiasNoMes(int mes, int ano)
{
    switch (mes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return ano % 4 == 0 ? 29 : 28;
    // Numbers outside 1 to 12 land here too, so ValidarDataTexto tests the month's range before it
    // calls.
    default:
        return 30;
    }
}

bool DataTextoCompleta(const QString &texto)
{
    return !texto.contains(u' ') && !texto.contains(u'_');
}

QString NormalizarDataTexto(const QString &texto)
{
    QStringList partes = RemoverEspacos(texto).split(u'/');
    for (int i = 0; i + 1 < partes.size(); ++i) {
        QString &p = partes[i];
        if (p.isEmpty()) p = QStringLiteral("00");
        else if (p.size() == 1) p.prepend(u'0');
    }
    QString &ano = partes.last();
    if (ano.isEmpty()) {
        ano = QStringLiteral("0000");
    } else if (ano.size() < 4) {
        // The year is filled up to four digits: "5" gives "2005", "24" gives "2024" and "150"
        // gives "0150".
        if (ano.toInt() >= 100) ano = QString(4 - ano.size(), u'0') + ano;
        else ano = QStringLiteral("2") + QString(3 - ano.size(), u'0') + ano;
    }
    return partes.join(u'/');
}

bool ValidarDataTexto(const QString &texto)
{
    if (texto.isEmpty() || texto == QLatin1String("__/__/____") || texto == QString(10, u' ')
        || texto == QLatin1String("  /  /    "))
        return true;
    bool valida = false;
    if (DataTextoCompleta(texto)) {
        const QString t = NormalizarDataTexto(texto);
        bool okDia = false, okMes = false, okAno = false;
        const int dia = t.mid(0, 2).toInt(&okDia);
        const int mes = t.mid(3, 2).toInt(&okMes);
        const int ano = t.mid(6, 4).toInt(&okAno);
        // A size of 10 goes with the cuts at 0, 3 and 6; a longer or shorter text is refused.
        valida = okDia && okMes && okAno && t.size() == 10 && dia > 0 && mes > 0 && mes < 13 && ano > 0
            && dia <= DiasNoMes(mes, ano);
    }
    if (!valida) MostrarMensagem(QStringLiteral("A data está incorreta."), tmAdvertencia);
    return valida;
}

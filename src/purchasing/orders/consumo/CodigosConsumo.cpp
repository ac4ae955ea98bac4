/*
 * Builds the item lists that the bill window loads into its combo boxes and converts between an
 * item's text and the code kept with the bill. CodigoDoItem cuts the code off the front of an
 * item, and IndiceDoCodigo runs that same cut over a list to find a stored code again. Both
 * directions therefore depend on each text starting with its code at a known width.
 */
#include "purchasing/orders/consumo/CodigosConsumo.h"

QStringList ItensModeloConsumo()
{
    return {QString(), QStringLiteral("06 - ENERGIA ELÉTRICA"), QStringLiteral("28 - GÁS"), QStringLiteral("29 - ÁGUA"), QStringLiteral("99 - OUTROS")};
}

QStringList ItensTipoLigacao()
{
    // The code is one character wide here and two in the other lists, so this list is read with a
    // length of 1.
    return {QString(), QStringLiteral("1 - Monofásico"), QStringLiteral("2 - Bifásico"), QStringLiteral("3 - Trifásico")};
}

QStringList ItensGrupoTensao()
{
    return {QString(),
            QStringLiteral("01 - A1 - Alta Tensão (230kV ou mais)"),
            QStringLiteral("02 - A2 - Alta Tensão (88 a 138kV)"),
            QStringLiteral("03 - A3 - Alta Tensão (69kV)"),
            QStringLiteral("04 - A3a - Alta Tensão (30kV a 44kV)"),
            QStringLiteral("05 - A4 - Alta Tensão (2,3kV a 25kV)"),
            QStringLiteral("06 - AS - Alta Tensão Subterrâneo 06"),
            QStringLiteral("07 - B1 - Residencial 07"),
            QStringLiteral("08 - B1 - Residencial Baixa Renda 08"),
            QStringLiteral("09 - B2 - Rural 09"),
            QStringLiteral("10 - B2 - Cooperativa de Eletrificação Rural"),
            QStringLiteral("11 - B2 - Serviço Público de Irrigação"),
            QStringLiteral("12 - B3 - Demais Classes"),
            QStringLiteral("13 - B4a - Iluminação Pública - rede de distribuição"),
            QStringLiteral("14 - B4b - Iluminação Pública - bulbo de lâmpada")};
}

QStringList ItensCodigoConsumo(const QString &modelo)
{
    // The blank item goes in before the model is tested, so a blank or unlisted model still gives
    // a list of one item and index 0 stays valid.
    QStringList itens{QString()};
    if (modelo == QLatin1String("06") || modelo == QLatin1String("28")) {
        itens << QStringLiteral("01 - Comercial") << QStringLiteral("02 - Consumo Próprio") << QStringLiteral("03 - Iluminação Pública")
              << QStringLiteral("04 - Industrial") << QStringLiteral("05 - Poder Público") << QStringLiteral("06 - Residencial")
              << QStringLiteral("07 - Rural") << QStringLiteral("08 -Serviço Público.");
    } else if (modelo == QLatin1String("29")) {
        // The position of a range is also the last digit of its code: faixas[3] is the text of
        // "03", "23" and "93". Reordering the ranges would change the meaning of stored codes.
        const QStringList faixas{QStringLiteral("até R$ 50,00"),          QStringLiteral("de R$ 50,01 a R$ 100,00"),
                                 QStringLiteral("de R$ 100,01 a R$ 200,00"), QStringLiteral("de R$ 200,01 a R$ 300,00"),
                                 QStringLiteral("de R$ 300,01 a R$ 400,00"), QStringLiteral("de R$ 400,01 a R$ 500,00"),
                                 QStringLiteral("de R$ 500,01 a R$ 1.000,00"), QStringLiteral("acima de R$ 1.000,01")};
        const QString consolidando = QStringLiteral(" - 01 registro consolidando os documentos de consumo ");
        for (int i = 0; i < 8; ++i) itens << QStringLiteral("0%1").arg(i) + consolidando + QStringLiteral("residencial ") + faixas[i];
        // Stops at "26", because the last range has its own text under "27", with one record per
        // document instead of a consolidated one.
        for (int i = 0; i < 7; ++i) itens << QStringLiteral("2%1").arg(i) + consolidando + QStringLiteral("comercial/industrial ") + faixas[i];
        itens << QStringLiteral("27 - 01 registro por documento fiscal de consumo comercial/industrial acima de R$ 1.000,01");
        itens << QStringLiteral("80 - 01 registro consolidando os documentos de consumo de órgão público");
        for (int i = 0; i < 8; ++i)
            itens << QStringLiteral("9%1").arg(i) + QStringLiteral(" - 01 registro consolidando os documentos de outros tipos de consumo ") + faixas[i];
        itens << QStringLiteral("99 - 01 registro por documento fiscal emitido");
    }
    return itens;
}

QString CodigoDoItem(const QString &item, int caracteres) { return item.left(caracteres).trimmed(); }

// Returns the first match. A blank code matches the blank item and gives 0, while "29" in the
// model list gives 3.
int IndiceDoCodigo(const QStringList &itens, const QString &codigo, int caracteres)
{
    for (int i = 0; i < itens.size(); ++i)
        if (CodigoDoItem(itens[i], caracteres) == codigo.trimmed()) return i;
    return -1;
}

/*
 * Builds the copy's text in memory and counts its lines, so that a target line is reached by
 * padding.
 */
#include "printing/invoice-layouts/LinhasNotaTexto.h"

#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"

void TLinhasNotaTexto::escrever(const QString &texto)
{
    m_dados += CodificarCP1252(texto);
    m_dados += "\r\n";
    ++m_contador;
}

void TLinhasNotaTexto::linha(int alvo, const QString &texto)
{
    // With 3 lines written and alvo 6, two blank lines precede the text.
    if (alvo > 0)
        while (m_contador < alvo - 1) escrever(QStringLiteral(" "));
    escrever(QStringLiteral("        ") + texto);
}

QString SeparadorNotaTexto() { return RepetirCaractere(QLatin1Char('-'), 127); }

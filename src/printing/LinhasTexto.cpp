/*
 * Shared helpers for the text layouts: heading data, padded cells, number texts and a writer that
 * counts lines. Layouts test that count before a line and call saltarPagina when the page is full.
 */
#include "printing/LinhasTexto.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"

TCabecalhoTexto CabecalhoTexto()
{
    return {EmpresaAtual, NomeEmpresa(), UsuarioLogado.toUpper(), DataHoraServidor()};
}

QString ColE(const QString &texto, int largura, bool cortar) { return AlinharTexto(texto, largura, QStringLiteral("e"), cortar); }
QString ColD(const QString &texto, int largura, bool cortar) { return AlinharTexto(texto, largura, QStringLiteral("d"), cortar); }
QString ColC(const QString &texto, int largura, bool cortar) { return AlinharTexto(texto, largura, QStringLiteral("c"), cortar); }
QString Repetir(QChar caractere, int quantidade) { return RepetirCaractere(caractere, quantidade); }

// Only swaps the decimal point for a comma, so thousands are not grouped: 1234.5 gives "1234,5".
QString NumeroGeral(const Decimal &valor) { return valor.paraTexto().replace(u'.', u','); }

QString Moeda(const Decimal &valor) { return FormatarNumero(QStringLiteral("#,##0.00"), valor); }

TEscritaTexto::TEscritaTexto(TSaidaTexto &saida) : m_saida(saida) {}

bool TEscritaTexto::impressora() const { return m_saida.impressora(); }

void TEscritaTexto::linha(const QString &texto)
{
    // CP1252 uses one byte per character, which keeps accented text aligned in its columns.
    m_saida.escrever(CodificarCP1252(texto) + "\r\n");
    ++linhas;
}

void TEscritaTexto::configurar(std::initializer_list<QByteArray> sequencias)
{
    if (!m_saida.impressora()) return;
    for (const QByteArray &s : sequencias) {
        m_saida.escrever(s);
        m_saida.descarregar();
    }
}

void TEscritaTexto::saltarPagina(bool tambemArquivo, bool fimDeLinha)
{
    if (m_saida.impressora() || tambemArquivo) {
        m_saida.escrever(fimDeLinha ? QByteArray("\x0c\r\n") : QByteArray("\x0c"));
        m_saida.descarregar();
    }
    // The count restarts even when no form feed was written, so pages break at the same places in
    // a file as on a printer.
    linhas = 0;
}

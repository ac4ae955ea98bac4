/*
 * Compares a fiscal book file with the system's own notes and stores the differences. Both sides
 * are loaded into lists of the same type, so their entries are matched by the same key fields, and
 * the text returned is what GravarCriticas gives back.
 */
#include "fiscal/books/confrontation/ExecucaoConfronto.h"

#include "fiscal/books/confrontation/LivroEntradasPRN.h"
#include "fiscal/books/confrontation/LivroSaidasPRN.h"
#include "fiscal/books/confrontation/NotasSistemaConfronto.h"
#include "framework/core/Excecao.h"

bool TipoConfronto(bool entradas, int layout, TTipoConfronto &tipo)
{
    if (entradas) {
        // For entries, any layout other than 0 means RTF.
        tipo = layout == 0 ? TTipoConfronto::EntradasPRN : TTipoConfronto::EntradasRTF;
        return true;
    }
    switch (layout) {
    case 0: tipo = TTipoConfronto::SaidasPRN; return true;
    case 1: tipo = TTipoConfronto::SaidasRTFCabecalho; return true;
    case 2: tipo = TTipoConfronto::SaidasRTFItens; return true;
    // The caller's tipo is left unchanged when the layout is unknown, so it may be used only after
    // a true result.
    default: return false;
    }
}

QString MensagemArquivoConfrontoVazio() { return QStringLiteral("Escolha o arquivo do livro fiscal."); }

QString ExecutarConfronto(TTipoConfronto tipo, const QString &caminho, int empresa, const TAvisoNumeroConfronto &aviso)
{
    if (caminho.trimmed().isEmpty()) throw Excecao(MensagemArquivoConfrontoVazio());
    TListaLancamentos arquivo(tipo), sistema(tipo);
    TPeriodoConfronto periodo;
    switch (tipo) {
    case TTipoConfronto::EntradasPRN:
    case TTipoConfronto::EntradasRTF:
        // The file is read first because the period it yields limits which system notes are
        // loaded.
        periodo = LerLivroEntradasPRN(caminho, arquivo, empresa);
        LerNotasEntradaSistema(periodo, empresa, sistema);
        break;
    case TTipoConfronto::SaidasPRN:
        periodo = LerLivroSaidasPRN(caminho, arquivo, empresa);
        LerNotasSaidaSistema(periodo, empresa, sistema);
        break;
    default:
        throw Excecao(QStringLiteral("O confronto das notas de saída ainda não está disponível."));
    }
    const TCriticasConfronto criticas = CompararLancamentos(arquivo, sistema, tipo, aviso);
    return GravarCriticas(criticas, periodo.inicio, periodo.fim, tipo);
}

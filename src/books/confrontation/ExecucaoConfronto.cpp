/*
 * Runs a confrontation from the listing's path to the critique's path. The listing is read first
 * because the period it yields selects the system's invoices; both lists are then compared and the
 * result is written. An exception at one step stops those after it, so a failed reading leaves no
 * new critique.
 */
#include "books/confrontation/ExecucaoConfronto.h"

#include "books/confrontation/LivroEntradasPRN.h"
#include "books/confrontation/LivroSaidasPRN.h"
#include "books/confrontation/LivroSaidasRTF.h"
#include "books/confrontation/NotasSistemaConfronto.h"
#include "framework/core/Excecao.h"

// For entries, every layout other than 0 means the RTF type. For outputs an unknown index returns
// false and leaves tipo as it was, so the caller must check the result before using it.
bool TipoConfronto(bool entradas, int layout, TTipoConfronto &tipo)
{
    if (entradas) {
        tipo = layout == 0 ? TTipoConfronto::EntradasPRN : TTipoConfronto::EntradasRTF;
        return true;
    }
    switch (layout) {
    case 0: tipo = TTipoConfronto::SaidasPRN; return true;
    case 1: tipo = TTipoConfronto::SaidasRTFCabecalho; return true;
    case 2: tipo = TTipoConfronto::SaidasRTFItens; return true;
    default: return false;
    }
}

QString MensagemArquivoConfrontoVazio() { return QStringLiteral("Escolha o arquivo do livro fiscal."); }

QString ExecutarConfronto(TTipoConfronto tipo, const QString &caminho, int empresa, const TAvisoNumeroConfronto &aviso,
                          const TAvisoTextoConfronto &fase, const TAvisoTextoConfronto &advertencia)
{
    const auto mostrarFase = [&](const QString &t) {
        // Phases are reported only in RTF runs; in the others this does nothing, even when the
        // caller passed a function.
        if (fase && FamiliaRTF(tipo)) fase(t);
    };
    if (caminho.trimmed().isEmpty()) throw Excecao(MensagemArquivoConfrontoVazio());
    TListaLancamentos arquivo(tipo), sistema(tipo);
    if (aviso && FamiliaRTF(tipo)) {
        arquivo.definirAviso(aviso);
        sistema.definirAviso(aviso);
    }
    TPeriodoConfronto periodo;
    switch (tipo) {
    case TTipoConfronto::EntradasPRN:
    case TTipoConfronto::EntradasRTF:
        // Both entries types share this reader; the type reaches it through the list, which was
        // built with it.
        periodo = LerLivroEntradasPRN(caminho, arquivo, empresa);
        LerNotasEntradaSistema(periodo, empresa, sistema);
        break;
    case TTipoConfronto::SaidasPRN:
        periodo = LerLivroSaidasPRN(caminho, arquivo, empresa);
        LerNotasSaidaSistema(periodo, empresa, sistema);
        break;
    case TTipoConfronto::SaidasRTFItens:
    case TTipoConfronto::SaidasRTFCabecalho: {
        mostrarFase(QStringLiteral("Lendo Arquivo..."));
        periodo = LerLivroSaidasRTF(caminho, arquivo, empresa, advertencia);
        mostrarFase(QStringLiteral("Lendo Banco de Dados..."));
        LerNotasSaidaSistemaRTF(periodo, empresa, sistema);
        break;
    }
    }
    mostrarFase(QStringLiteral("Confrontando Arquivos..."));
    const TCriticasConfronto criticas = CompararLancamentos(arquivo, sistema, tipo, aviso);
    mostrarFase(QStringLiteral("Imprimindo Críticas"));
    // Sends 0 after the last invoice number, once the comparison is over.
    if (aviso && FamiliaRTF(tipo)) aviso(0);
    return GravarCriticas(criticas, periodo.inicio, periodo.fim, tipo);
}

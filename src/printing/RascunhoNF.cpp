/*
 * Prints draft invoices in one of several layouts, to a printer or to a text file.
 * ImprimirRascunhoNFGerenciador settles the printer and the selection, reports an empty selection
 * or an unknown layout, and hands over to ImprimirRascunhosNF, which can also be called directly.
 * That one reads the invoices, builds the bytes of drafts and copies in memory and sends them
 * last, through Enviar. The table in Planos decides which layout keys exist.
 */
#include "printing/RascunhoNF.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"

#include <QMap>

namespace {

const QString kArquivo = QStringLiteral("Rascunho.txt");

// Holds functions rather than plans, so a plan is asked for when its layout is printed. A new
// layout needs its entry here to be available, and a case in LayoutRascunhoConf if it is to be
// chosen by number.
const QMap<QString, const TPlanoRascunho &(*)()> &Planos()
{
    static const QMap<QString, const TPlanoRascunho &(*)()> planos{
        {QStringLiteral("lay0001"), &PlanoRascunhoLay0001}, {QStringLiteral("lay0002"), &PlanoRascunhoLay0002},
        {LAY_RASCUNHO_ESPECIAL1, &PlanoRascunhoEspecial1},  {LAY_RASCUNHO_ESPECIAL2, &PlanoRascunhoEspecial2},
        {LAY_RASCUNHO_ESPECIAL3, &PlanoRascunhoEspecial3},  {QStringLiteral("lay0003"), &PlanoRascunhoLay0003},
        {LAY_RASCUNHO_ESPECIAL4, &PlanoRascunhoEspecial4},  {LAY_RASCUNHO_ESPECIAL5, &PlanoRascunhoEspecial5}};
    return planos;
}

void Enviar(const QString &destino, const QByteArray &dados)
{
    std::unique_ptr<TSaidaTexto> saida = AbrirSaidaTexto(destino, kArquivo);
    saida->escrever(dados);
    saida->descarregar();
    saida->fechar();
}

// Closes the wait box however the run ends.
struct TFecharAguarde {
    ~TFecharAguarde() { FecharAguarde(); }
};

} // namespace

// "lay0002" has a plan but no number here. An unknown number gives an empty key, which
// LayoutRascunhoDisponivel answers with false.
QString LayoutRascunhoConf(int conflayrascunho)
{
    switch (conflayrascunho) {
    case 1: return QStringLiteral("lay0001");
    case 2: return LAY_RASCUNHO_ESPECIAL1;
    case 3: return LAY_RASCUNHO_ESPECIAL2;
    case 4: return LAY_RASCUNHO_ESPECIAL3;
    case 5: return QStringLiteral("lay0003");
    case 6: return LAY_RASCUNHO_ESPECIAL4;
    case 7: return LAY_RASCUNHO_ESPECIAL5;
    default: return QString();
    }
}

bool LayoutRascunhoDisponivel(const QString &layout) { return Planos().contains(layout); }

int ImprimirRascunhosNF(const QString &layout, const TSelecaoRascunhoNF &selecao, const QString &destino, bool mensagem, bool autorizacao)
{
    const auto plano = Planos().value(layout);
    // An unknown layout yields a null function pointer, which must be caught before plano() is
    // called. This return and the one for no invoices are silent, so a caller that wants a message
    // has to check beforehand.
    if (!plano || destino.trimmed().isEmpty()) return 0;
    TLeitorRascunhoNF leitor;
    const QList<TNotaRascunho> notas = leitor.ler(selecao);
    if (notas.isEmpty()) return 0;
    // Taken once, from the server's clock, so that drafts and copies carry the same time.
    const QString hora = DataHoraServidor().toString(QStringLiteral("hh:mm:ss"));
    const bool arquivo = destino == PortaArquivo;
    QByteArray normal = TextoRascunhosNF(plano(), notas, TCopiaRascunho::Normal, !arquivo, hora);
    int impressos = int(notas.size());

    QString destinoCopias;
    QByteArray copias;
    // Especial5 prints no authorisation copies
    if (autorizacao && layout != LAY_RASCUNHO_ESPECIAL5) {
        // The first row by esilay decides the printer of the copies. No row or a blank name leaves
        // the destination empty and the copies unbuilt.
        destinoCopias = ValorTexto(SelecionarValor(QStringLiteral("select esiimp from esi where esiserv = 'AU' and esiempparcod = :0 "
                                                                  "order by esilay limit 1"),
                                                   selecao.empresa))
                            .trimmed();
        if (!destinoCopias.isEmpty()) {
            // The printer flag follows the copies' own destination, which may differ from that of
            // the drafts. Copies add to the count: 3 invoices with copies return 6.
            copias = TextoRascunhosNF(plano(), notas, TCopiaRascunho::Autorizacao, destinoCopias != PortaArquivo, hora);
            impressos += int(notas.size());
        }
    }
    // everything is built: send it; copies to the file follow the drafts in the same file
    if (!copias.isEmpty() && destinoCopias == PortaArquivo && arquivo) {
        Enviar(destino, normal + copias);
    } else {
        Enviar(destino, normal);
        if (!copias.isEmpty()) Enviar(destinoCopias, copias);
    }
    if (mensagem)
        MostrarMensagem(impressos == 1 ? QStringLiteral("Foi impresso um rascunho.") : QStringLiteral("Foram impressos %1 rascunhos.").arg(impressos),
                        tmInformacao);
    return impressos;
}

bool ImprimirRascunhoNFGerenciador(const QString &layout, const ParametrosImpressao &parametros, const QString &impressoraDada)
{
    const TFiltroImpressao filtro = FiltroImpressao(QStringLiteral("RASCUNHO_NF"), parametros);
    QString impressora = impressoraDada;
    if (impressora.isEmpty()) {
        const QVariant escolha = SelecionarImpressora();
        // An invalid answer or an empty printer name ends the run quietly, before the wait box is
        // shown.
        if (!escolha.isValid()) return false;
        impressora = escolha.toList().value(0).toString();
        if (impressora.isEmpty()) return false;
    }
    const TSelecaoRascunhoNF selecao = TSelecaoRascunhoNF::Filtro(EmpresaAtual, filtro);
    int impressos = 0;
    {
        MostrarAguarde(agImprimindo);
        // Declared right after the box is shown, so that an exception in the reading or printing
        // below closes it too.
        TFecharAguarde fechar;
        if (!ExisteRascunhoNF(selecao)) {
            // The guard acts only when the block is left, which would be after the message;
            // closing here keeps the wait box from staying up behind it. FecharAguarde therefore
            // runs twice on this path and on the next one.
            FecharAguarde();
            MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
            return false;
        }
        // Checked after the selection, so an empty selection is reported first even when the
        // layout is unknown as well.
        if (!LayoutRascunhoDisponivel(layout)) {
            FecharAguarde();
            MostrarMensagem(QStringLiteral("Layout: %1 não configurado no sistema.").arg(layout), tmAdvertencia);
            return false;
        }
        // The message is turned off here because the wait box is still open; the same text is
        // shown below, once the block has closed it. No authorisation copies are made on this
        // path.
        impressos = ImprimirRascunhosNF(layout, selecao, impressora, false, false);
    }
    if (impressos > 0)
        MostrarMensagem(impressos == 1 ? QStringLiteral("Foi impresso um rascunho.") : QStringLiteral("Foram impressos %1 rascunhos.").arg(impressos),
                        tmInformacao);
    return impressos > 0;
}

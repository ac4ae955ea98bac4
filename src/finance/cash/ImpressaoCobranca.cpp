/*
 * Prints the collection papers by asking an installed layout function for the bytes and handing
 * them to EnviarTextoImpressora. The layouts sit in one shared record that DefinirLayoutsCobranca
 * must fill before any print, otherwise the print functions throw. Slips go bank by bank and get
 * past a refused job, while the other two papers are one job each, whose errors reach the caller.
 * VerificarCarregamentoBoleto is a separate check that reports by text and prints nothing.
 */
#include "finance/cash/ImpressaoCobranca.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoTexto.h"

namespace {

struct TLayoutsCobranca {
    LayoutBoletos boletos;
    LayoutDuplicatas duplicatas;
    LayoutPromissorias promissorias;
};

// Built on first use, so installing from another module's start-up code does not depend on the
// order in which static objects are created.
TLayoutsCobranca &LayoutsCobrancaInstalados()
{
    static TLayoutsCobranca l;
    return l;
}

// Called before each layout is used, since calling an empty std::function would throw
// std::bad_function_call instead of a message the user can read.
void ExigirLayoutCobranca(bool instalado)
{
    if (!instalado) throw Excecao(QStringLiteral("Os layouts de cobrança não estão instalados."));
}

} // namespace

// Replaces all three together; passing an empty function leaves that paper alone refused as not
// installed.
void DefinirLayoutsCobranca(LayoutBoletos boletos, LayoutDuplicatas duplicatas, LayoutPromissorias promissorias)
{
    LayoutsCobrancaInstalados() = {std::move(boletos), std::move(duplicatas), std::move(promissorias)};
}

QString VerificarCarregamentoBoleto(const QString &codigoDigitado, int empresa)
{
    const QString codigo = codigoDigitado.trimmed();
    if (codigo.isEmpty()) return {};
    const QString inexistente = QStringLiteral("Código \"Carregamento\" inexistente!");
    bool numero = false;
    const int carregamento = codigo.toInt(&numero);
    // "12a", "0" and "-3" all end here with the same answer as an unknown code, before any query
    // runs.
    if (!numero || carregamento <= 0) return inexistente;
    const QString sql = QStringLiteral("select carsta from car where carcod = :0 and carempparcod = :1");
    // Existence is asked separately so that a loading with a null status is not taken for a
    // missing one.
    if (!ExisteRegistro(sql, QVariantList{carregamento, empresa})) return inexistente;
    const QString sta = ValorTexto(SelecionarValor(sql, QVariantList{carregamento, empresa})).trimmed();
    if (sta == QLatin1String("EX")) return QStringLiteral("Este carregamento foi excluído.");
    // Any status outside these and "EX", blank included, lets the print go on.
    if (sta == QLatin1String("AT") || sta == QLatin1String("ET") || sta == QLatin1String("AE") || sta == QLatin1String("EF"))
        return QStringLiteral("Este carregamento já foi expedido!");
    return {};
}

// The explicit length 15 is needed because the data holds a zero byte, which would otherwise end
// the string early. The literal is split so that the "0" and "C" after an escape are not read as
// further hex digits.
QByteArray PreparacaoBoletos() { return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x20\x1bO", 15); }

QString ArquivoBoletosBanco(int banco) { return QStringLiteral("Boleto_%1.txt").arg(banco); }

QStringList ImprimirBoletosBancos(TDataSet &selecao, const QList<QPair<int, QString>> &bancos, const QString &porta,
                                  const std::function<void(const QString &)> &avisar, int empresa)
{
    if (bancos.isEmpty()) throw Excecao(QStringLiteral("Não existem parcelas a serem impressas!"));
    ExigirLayoutCobranca(bool(LayoutsCobrancaInstalados().boletos));
    const auto informar = [](const QStringList &avisos) {
        for (const QString &a : avisos) MostrarMensagem(a, tmAdvertencia);
    };
    QStringList arquivos;
    for (const auto &[banco, descricao] : bancos) {
        TBoletosBanco boletos = LayoutsCobrancaInstalados().boletos(selecao, QStringLiteral("chk"), banco, empresa);
        if (boletos.dados.isEmpty()) {
            informar(boletos.avisos);
            continue;
        }
        // The prompt must come before the send, so the right form is in the printer when the bytes
        // arrive.
        if (avisar) avisar(QStringLiteral("Coloque o Layout do \"") + descricao.trimmed() + QStringLiteral("\" na impressora e clique \"OK\""));
        informar(boletos.avisos);
        // The set-up bytes are for a printer only; the file port receives the slips without them.
        if (porta != PortaArquivo) boletos.dados.prepend(PreparacaoBoletos());
        // Only the send is guarded: an exception from the layout function still ends the whole
        // run.
        try {
            const QString arquivo = EnviarTextoImpressora(porta, boletos.dados, ArquivoBoletosBanco(banco), 1);
            if (!arquivo.isEmpty()) arquivos << arquivo;
        } catch (const Excecao &e) {
            // this bank's job refused: told, and the next banks still print
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    }
    return arquivos;
}

QString ImprimirDuplicatas(TDataSet &selecao, int layout, const QString &marca, const QString &porta)
{
    ExigirLayoutCobranca(bool(LayoutsCobrancaInstalados().duplicatas));
    const QByteArray dados = LayoutsCobrancaInstalados().duplicatas(porta, selecao, layout, marca);
    if (dados.isEmpty()) throw Excecao(QStringLiteral("Não existe nada a ser impresso."));
    return EnviarTextoImpressora(porta, dados, QStringLiteral("Duplicata.txt"), 1);
}

QString ImprimirPromissorias(TDataSet &selecao, int layout, const QString &marca, const QString &porta)
{
    ExigirLayoutCobranca(bool(LayoutsCobrancaInstalados().promissorias));
    const QByteArray dados = LayoutsCobrancaInstalados().promissorias(porta, selecao, layout, marca);
    if (dados.isEmpty()) throw Excecao(QStringLiteral("Não existe nada a ser impresso."));
    return EnviarTextoImpressora(porta, dados, QStringLiteral("Promissoria.txt"), 1);
}

/*
 * Builds the Sintegra text file by passing one context through a fixed series of record writers.
 * GerarArquivoSintegra settles the connection, the folder and the conf options first, then opens
 * the output and fills a TContextoSintegra with the file, the date column and the address option.
 * The writers run in ascending record number and share that context, including its line counter,
 * its cancellation condition and its inventory pointer. The read transaction has to end before the
 * file is committed and the conf row updated. The small functions above it give the window its
 * messages, its period limits and the file name.
 */
#include "books/sintegra/GeracaoSintegra.h"

#include "books/LeituraFiscal.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/InventarioSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/output/ArquivoGerado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString MensagemMesNaoFinalizado() { return QStringLiteral("O arquivo somente pode ser gerado para um mês finalizado."); }
QString MensagemLocalInexistente() { return QStringLiteral("Local Inexistente."); }
QString MensagemErroGeracaoSintegra() { return QStringLiteral("Ocorreu erro na geração do arquivo."); }
QString MensagemSucessoSintegra() { return QStringLiteral("Arquivo gerado com sucesso em "); }

// Encodes one line by its layout and appends it to the output. The counter moves only after a full
// write, so the total handed back in TResultadoSintegra matches the lines really accepted by the
// file.
void TContextoSintegra::escreverLinha(const TLeiauteFixo &leiaute, const QString &linha)
{
    const QByteArray bytes = CodificarLinhaFixa(leiaute, linha);
    // A short write counts as a failure too, since a fixed-width line cut in the middle would
    // shift what follows it. The exception reaches the catch of GerarArquivoSintegra, which drops
    // the whole file.
    if (m_arquivo.write(bytes) != bytes.size()) throw Excecao(m_arquivo.errorString());
    ++linhas;
}

void PeriodoMesSintegra(int ano, int mes, QDateTime &inicio, QDateTime &fim)
{
    // mes counts from 0 as the month list does, while QDate counts from 1, hence the + 1: mes 1 is
    // February.
    const QDate primeiro(ano, mes + 1, 1);
    inicio = QDateTime(primeiro, QTime(0, 0));
    // One month forward and one day back finds the last day whatever the month's length: 1
    // February 2024 goes to 1 March, then to 29 February. The milliseconds keep invoices stamped
    // in the last second of the day inside the period.
    fim = QDateTime(primeiro.addMonths(1).addDays(-1), QTime(23, 59, 59, 999));
}

void PeriodoLivreSintegra(const QDate &dtIni, const QDate &dtFim, QDateTime &inicio, QDateTime &fim)
{
    inicio = QDateTime(dtIni, QTime(0, 0));
    fim = QDateTime(dtFim, QTime(23, 59, 59, 999));
}

// The comparison is strict, so a period ending on 31 January is still open on the 31st and counts
// as finished from 1 February on. Only the date is compared; the 23:59:59.999 of the end plays no
// part.
bool MesFinalizadoSintegra(const QDateTime &fim, const QDate &hojeServidor) { return fim.date() < hojeServidor; }

QString ArquivoSintegra(const QString &pasta, const QDateTime &inicio, const QDateTime &fim)
{
    QString r = pasta;
    // Either slash is accepted as an ending, so a folder typed with "/" does not receive a second
    // separator.
    if (!r.endsWith(u'/') && !r.endsWith(u'\\')) r += QDir::separator();
    const QString formato = QStringLiteral("dd-MM-yyyy");
    // January 2024 gives Sintegra01-01-2024ate31-01-2024.txt. The name depends only on the folder
    // and the two dates, so generating the same period again replaces the earlier file.
    return r + QStringLiteral("Sintegra") + inicio.toString(formato) + QStringLiteral("ate") + fim.toString(formato) + QStringLiteral(".txt");
}

QStringList ColunasDataSaidaSintegra()
{
    return {QStringLiteral("nfdtemi"), QStringLiteral("nfdemi"), QStringLiteral("nfdtsai"), QStringLiteral("nfdsai"),
            QStringLiteral("nfcadhorario"), QStringLiteral("nfdlan")};
}

// Trims and lower-cases the setting before looking it up, so " NFDSAI " yields nfdsai. A column
// name cannot be bound as a query parameter, which is why only names from the fixed list may leave
// this function. The message quotes the setting as it was typed, to make it easy to find in conf.
QString ColunaDataSaidaSintegra(const QString &configurada)
{
    const QString coluna = configurada.trimmed().toLower();
    if (coluna.isEmpty()) return QStringLiteral("nfdtemi");
    if (!ColunasDataSaidaSintegra().contains(coluna))
        throw Excecao(QStringLiteral("A data das notas de saída do Sintegra (conf_sint_data_nf_sai) \"%1\" não é uma das datas da nota "
                                     "fiscal aceitas: %2.")
                          .arg(configurada, ColunasDataSaidaSintegra().join(QStringLiteral(", "))));
    return coluna;
}

QString CNPJEspecialRegistro54Instalacao()
{
    // The INI file takes the executable's own name without its last suffix, so a renamed program
    // reads a different file: caixa.exe looks for caixa.ini.
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString ini = QDir(PastaPrograma()).filePath((nome.isEmpty() ? QStringLiteral("zorvane") : nome) + QStringLiteral(".ini"));
    if (!QFileInfo::exists(ini)) return QString();
    QSettings s(ini, QSettings::IniFormat);
    return s.value(QStringLiteral("Sintegra/CNPJRegistro54")).toString().trimmed();
}

namespace {

void Etapa(const TParametrosSintegra &p, const char *registro)
{
    // The callback is optional. It runs while the read transaction is open and the file is not yet
    // in place, so an exception thrown from it cancels the generation like a writer's error.
    if (p.aposEtapa) p.aposEtapa(QString::fromLatin1(registro));
}

void SalvarConfiguracaoSintegra(const TParametrosSintegra &p, TBancoDados *banco)
{
    bool ok = false;
    // A year that is not a number is stored as 0 rather than stopping the save; the file has
    // already been written by then.
    const int ano = p.anoTexto.trimmed().toInt(&ok);
    TConsulta q(QStringLiteral("update conf set confanosintegra = :0, confconvsintegra = :1, confdirsintegra = :2, confespsintegra = :3, "
                               "conffinsintegra = :4, confmessintegra = :5, confmodnfdevsintegra = :6, confmodnfsintegra = :7, "
                               "confnatsintegra = :8, confdtisintegra = :9, confdtfsintegra = :10 where confempparcod = :11"),
                banco);
    // The values follow the order of :0 to :11, with the company last for the where clause; a new
    // column must be added in both places. An invalid date is bound as a null QVariant and so
    // clears the column.
    q.definirParametros(QVariantList{ok ? ano : 0, p.convenio, p.pasta, p.especie, static_cast<int>(p.finalidade), p.mes, p.modeloNFDev,
                                     p.modeloNF, static_cast<int>(p.natureza), p.dtIni.isValid() ? QVariant(p.dtIni) : QVariant(),
                                     p.dtFim.isValid() ? QVariant(p.dtFim) : QVariant(), p.empresa});
    q.executar();
}

} // namespace

TResultadoSintegra GerarArquivoSintegra(const TParametrosSintegra &p)
{
    TBancoDados *banco = p.banco ? p.banco : TControleTransacao::ObterDatabase();
    if (!banco) throw Excecao(QStringLiteral("Sem conexão com o banco de dados."));
    // Fails for a missing path and for a path that names a plain file, before any transaction is
    // opened.
    if (!QFileInfo(p.pasta).isDir()) throw Excecao(MensagemLocalInexistente());

    // every read of the generation, the settings included, in one snapshot
    TLeituraFiscal leitura(banco, QStringLiteral("o arquivo Sintegra"));
    // The invoice cursors are read to their last row: planned for their first tenth (the
    // server's default for a cursor), a month's invoices came by date through nested loops and
    // a sort per day, about twice the whole read of a month of 100 000 invoices. Ends with this
    // read's transaction.
    TConsulta(QStringLiteral("set local cursor_tuple_fraction = 1"), banco).executar();
    // A month's item sums of record 50 and the invoices put in the file's order are grouped and
    // sorted in the server's memory: at 100 000 invoices they went to temporary files, growing
    // faster than the month. Ends with this read's transaction too.
    TConsulta(QStringLiteral("set local work_mem = '64MB'"), banco).executar();
    // the settings that name a column or shape the queries, checked before any invoice is read
    TConsulta conf(QStringLiteral("select coalesce(conf_sint_data_nf_sai, ''), coalesce(conf_faturar_end_cad, 'N') from conf "
                                  "where confempparcod = :0"),
                   banco);
    conf.definirParametros(p.empresa);
    conf.abrir();
    // A company without a conf row is treated as having an empty setting and gets the default
    // column. An unknown column raises here, while no output file has been opened yet.
    const QString colunaData = ColunaDataSaidaSintegra(conf.vazia() ? QString() : ValorTexto(conf.valor(0)));
    const bool faturarCadastro = !conf.vazia() && ValorTexto(conf.valor(1)).trimmed() == QLatin1String("S");

    TResultadoSintegra r;
    r.arquivo = ArquivoSintegra(p.pasta, p.inicio, p.fim);
    TArquivoGerado arquivo(r.arquivo);
    if (!arquivo.open(QIODevice::WriteOnly)) throw Excecao(arquivo.errorString());
    try {
        TContextoSintegra ctx(p, arquivo, banco);
        ctx.colunaDataSaida = colunaData;
        ctx.faturarEnderecoCadastro = faturarCadastro;
        EscreverRegistro10(ctx);
        // The text starts with "and" and ends with a space because it is a fragment for a where
        // clause that already has a condition, in a query that names the invoice table nf. It is
        // set before record 11, so the invoice writers below find it in the context; for the other
        // purposes it keeps its initial value.
        if (p.finalidade == TFinalidadeSintegra::Desfazimento) ctx.condicaoCancelamento = QStringLiteral("and nf.nfsta = 'EX' ");
        EscreverRegistro11(ctx);
        EscreverRegistros50(ctx);
        Etapa(p, "50");
        EscreverRegistros53(ctx);
        Etapa(p, "53");
        EscreverRegistros54(ctx);
        Etapa(p, "54");
        EscreverRegistros60(ctx);
        Etapa(p, "60");
        EscreverRegistros70(ctx);
        Etapa(p, "70");
        // the inventory the window loaded (and the user adjusted), else the one of the date
        TInventarioSintegra inventarioLido;
        if (p.enviarInventario) {
            // The caller's inventory is used through its pointer, not reloaded, so quantities and
            // prices adjusted in the window reach the file. It must stay alive until the
            // generation returns.
            if (p.inventario) ctx.inventario = p.inventario;
            else {
                // Loaded over the same connection, and therefore in the same snapshot as the
                // invoices. The object is declared outside this branch so that the pointer in the
                // context is still valid when the writers below run.
                inventarioLido = CarregarInventarioSintegra(p.empresa, p.dataInventario, banco);
                ctx.inventario = &inventarioLido;
            }
        }
        EscreverRegistros74(ctx);
        Etapa(p, "74");
        EscreverRegistros75(ctx);
        Etapa(p, "75");
        // Must stay the last writer: its totals cover the lines written before it.
        EscreverRegistro90(ctx);
        // Ends the read-only transaction once nothing more is to be read. The conf update further
        // down could not run inside it.
        leitura.encerrar();
        r.linhas = ctx.linhas;
        if (!arquivo.commit()) throw Excecao(arquivo.errorString());
    } catch (...) {
        // Any failure since the file was opened arrives here, a refused commit included. The
        // exception is passed on unchanged so the caller sees the original message.
        arquivo.cancelWriting();
        throw;
    }
    SalvarConfiguracaoSintegra(p, banco);
    return r;
}

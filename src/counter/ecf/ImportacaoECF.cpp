/*
 * Brings the coupon data of a fiscal printer, in SPED or Sintegra text files, into the database.
 * The Importar functions ask the user, check the file and show the outcome; the two GravarArquivo
 * functions do the writing, each file in one transaction. There each line goes through
 * LerLinhaSPED or LerLinhaSintegra, which names a table, its columns and values, and TGravacaoECF
 * passes it to that table's TLoteECF batch. An earlier import is deleted in the same transaction
 * that writes the new one.
 */
#include "counter/ecf/ImportacaoECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>
#include <memory>

namespace {

const QString kErroGravacaoECF = QStringLiteral("Erro ao escrever dados da impressora na Base de Dados.");

// Rows of one table written many at a time: one parametrised insert of up to kLoteECF rows. The
// values of the rows gather in one list kept from batch to batch, and the text of a full batch
// is built once: every full batch runs the same prepared statement.
class TLoteECF {
public:
    // Bounds the size of one statement: its parameters are rows times columns, so 500 rows of 10
    // columns bind 5000 values.
    static constexpr int kLoteECF = 500;
    // An empty chave means the table gets no id column; otherwise it names the sequence that
    // numbers the rows. The connection is kept by reference and must outlive the batch.
    TLoteECF(const TConexaoServico &conexao, QString tabela, const QStringList &colunas, QString chave)
        : m_conexao(conexao), m_tabela(std::move(tabela)), m_colunas(colunas), m_chave(std::move(chave))
    {
        m_valores.reserve(kLoteECF * m_colunas.size());
    }
    // One row: the values of prefixo, then those of valores (together, one per column).
    void adicionar(const QVariantList &prefixo, const QVariantList &valores)
    {
        // Placeholders are numbered straight through the batch, so a row with one value too few or
        // too many would shift the values of the rows after it.
        m_valores.append(prefixo);
        m_valores.append(valores);
        if (++m_linhas >= kLoteECF) gravar();
    }
    // Writes what has gathered and starts an empty batch. With 1200 rows, adicionar calls it at
    // 500 and 1000, and the closing call writes the last 200 with a text built for that size. With
    // exactly 1000 rows the closing call finds nothing and returns.
    void gravar()
    {
        if (m_linhas == 0) return;
        if (m_linhas == kLoteECF) {
            if (m_textoCheio.isEmpty()) m_textoCheio = texto(kLoteECF);
            m_conexao.executar(m_textoCheio, m_valores);
        } else
            m_conexao.executar(texto(m_linhas), m_valores);
        m_valores.clear();   // keeps its room for the next batch
        m_linhas = 0;
    }

private:
    // "insert into t (t_id,c1,c2) values (nextval('seq_t'),:0,:1),(nextval('seq_t'),:2,:3)" for linhas rows
    QString texto(int linhas) const
    {
        // Table, column and sequence names go straight into the text because SQL takes only values
        // as parameters.
        QString sql = QStringLiteral("insert into ") + m_tabela + QStringLiteral(" (") +
                      (m_chave.isEmpty() ? QString() : m_tabela + QStringLiteral("_id,")) + m_colunas.join(u',') + QStringLiteral(") values ");
        const QString id = m_chave.isEmpty() ? QString() : QStringLiteral("nextval('") + m_chave + QStringLiteral("'),");
        // An estimate that avoids regrowing the string: 3 characters per row for the brackets and
        // the comma, 7 per column for a colon, up to five digits and a comma.
        sql.reserve(sql.size() + linhas * (id.size() + 3 + m_colunas.size() * 7));
        // Not restarted for each row: with two columns the second row takes :2 and :3, matching
        // the flat order of m_valores.
        int parametro = 0;
        for (int i = 0; i < linhas; ++i) {
            sql += i ? QStringLiteral(",(") : QStringLiteral("(");
            sql += id;
            for (int c = 0; c < m_colunas.size(); ++c) {
                if (c) sql += u',';
                sql += u':';
                sql += QString::number(parametro++);
            }
            sql += u')';
        }
        return sql;
    }

    const TConexaoServico &m_conexao;
    QString m_tabela;
    QStringList m_colunas;
    QString m_chave;
    QVariantList m_valores;   // the rows of the batch, one after another
    int m_linhas = 0;
    QString m_textoCheio;     // the text of a full batch, once built
};

// The batches of one file, one per table, written in the order the tables first appear.
class TGravacaoECF {
public:
    // With sequencia, each table's rows take their id from "seq_" plus the table name; without it
    // no id column is written.
    explicit TGravacaoECF(const TConexaoServico &conexao, bool sequencia) : m_conexao(conexao), m_sequencia(sequencia) {}
    // Finds the batch of the line's table, creating it at the first line. The first line also
    // fixes the columns and whether a prefix column exists, so later lines of that table must
    // bring the same columns in the same order, and a prefix in all of them or in none.
    void adicionar(const TLinhaECF &l, const QVariantList &prefixo = {})
    {
        // a file's lines mostly follow the line before in the same table (its columns, the same list)
        if (l.colunas != m_ultimasColunas) {
            auto it = m_lotes.find(l.tabela);
            if (it == m_lotes.end()) {
                QStringList colunas = *l.colunas;
                // The prefix value goes before the line's values, so its column must come first
                // too.
                if (!prefixo.isEmpty()) colunas.prepend(l.tabela + QStringLiteral("_arqid"));
                m_ordem << l.tabela;
                it = m_lotes.insert(l.tabela, std::make_shared<TLoteECF>(m_conexao, l.tabela, colunas,
                                                                         m_sequencia ? QStringLiteral("seq_") + l.tabela : QString()));
            }
            // The batch lives on the heap behind a shared_ptr, so this pointer stays good when the
            // hash grows and moves its entries.
            m_ultimo = it->get();
            m_ultimasColunas = l.colunas;
        }
        m_ultimo->adicionar(prefixo, l.valores);
        ++m_linhas;
    }
    // Writes the rows still waiting in each batch; batches that reached 500 rows went out while
    // the file was read. It must run before the transaction is confirmed, or those last rows would
    // be missing.
    void gravar()
    {
        for (const QString &t : m_ordem) m_lotes[t]->gravar();
    }
    // Counts the lines accepted so far, whether already written or still waiting in a batch.
    int linhas() const { return m_linhas; }

private:
    const TConexaoServico &m_conexao;
    bool m_sequencia;
    QHash<QString, std::shared_ptr<TLoteECF>> m_lotes;
    // QHash keeps no order of its own; this list keeps it.
    QStringList m_ordem;
    // Compared by address, not by content: lines of one table must point to the same list, two
    // tables must not share one, and the list must outlive the reading.
    const QStringList *m_ultimasColunas = nullptr;
    TLoteECF *m_ultimo = nullptr;
    int m_linhas = 0;
};

// The tables cleared when an import is replaced. A table filled by the reader but absent here
// would keep its old rows beside the new ones. Each needs the columns its delete composes from the
// name: the period and the printer's serial number for SPED, "_arqid" for Sintegra.
const char *const kTabelasSPED[] = {"sped_c400", "sped_c405", "sped_c410", "sped_c420", "sped_c425", "sped_c460", "sped_c470", "sped_c490"};
const char *const kTabelasSintegra[] = {"sint60m", "sint60a", "sint60d", "sint60i", "sint60r", "sint75"};

// Only an explicit yes counts; any other way of closing the message is a refusal.
bool ConfirmarECF(const QString &texto)
{
    return MostrarMensagem(texto, tmConfirmacao) == mrYes;
}

QString TextoSobrescreverECF(const TPeriodoECF &p)
{
    return QStringLiteral("Já existem dados referentes ao período de: ") + p.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") +
           p.fim.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\r\nTem certeza que deseja sobrescrevê-los?");
}

const QString kPerguntaImportacaoECF = QStringLiteral("Deseja prosseguir com a importação dos dados da Impressora Fiscal?");

// The SPED questions: false to stop; substituir tells whether an earlier import is replaced.
bool ConfirmarSobrescreverSPED(const TConexaoServico &conexao, const TPeriodoECF &periodo, const QString &serie, bool &substituir)
{
    // Cleared before the first question, so every early return leaves it false. It turns true only
    // when an import exists and the user agrees to overwrite it.
    substituir = false;
    if (!ConfirmarECF(kPerguntaImportacaoECF)) return false;
    if (!ExisteImportacaoSPED(conexao, periodo, serie)) return true;
    if (!ConfirmarECF(TextoSobrescreverECF(periodo))) return false;
    substituir = true;
    return true;
}

QString TextoArquivoInexistenteECF(const QString &arquivo, const QString &complemento)
{
    return QStringLiteral("O arquivo :\"") + arquivo + u'"' + complemento;
}

} // namespace

// Creates the folder on first use, with the missing parents; one that already exists is left as it
// is.
QString PastaTrabalhoECF()
{
    const QString pasta = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("ecf"));
    QDir().mkpath(pasta);
    return pasta;
}

// The distinct CFOPs on the items of the company's coupons in the period, in ascending order. The
// timestamp is cast to a date so that the last day counts whole: a coupon of 31/01 at 18:00
// belongs to a period ending 31/01, though it lies after that day's midnight.
QList<int> CFOPsCupons(const TConexaoServico &conexao, int empresa, const TPeriodoECF &periodo)
{
    const auto c = conexao.abrir(QStringLiteral("select distinct nficfopcod from nf join opnf on nfopnfcod=opnfcod and opnfesp='CF'"
                                                " and opnfsta in ('GC','C') and opnftopnfcod<>'AJ' join nfi on nfcod=nfinfcod"
                                                " where nfempparcod=:0 and cast(nfcadhorario as date) between :1 and :2 order by nficfopcod"),
                                 QVariantList{empresa, periodo.inicio, periodo.fim});
    QList<int> r;
    for (c->primeiro(); !c->eof(); c->proximo()) r << ValorInteiro(c->valor(0));
    return r;
}

// The lowest CFOP of the period, or 0 when there are no coupons.
int PrimeiroCFOPCupons(const TConexaoServico &conexao, int empresa, const TPeriodoECF &periodo)
{
    const QList<int> l = CFOPsCupons(conexao, empresa, periodo);
    return l.isEmpty() ? 0 : l.first();
}

// Matches the exact start and end dates stored with the rows, so an import made under another
// period is not found, even if the two overlap.
bool ExisteImportacaoSPED(const TConexaoServico &conexao, const TPeriodoECF &periodo, const QString &serie)
{
    return !conexao.abrir(QStringLiteral("select 1 from sped_c400 where sped_c400_dti = :0 and sped_c400_dtf = :1 and sped_c400_ecf_fab = :2 limit 1"),
                          QVariantList{periodo.inicio, periodo.fim, serie})
                ->vazia();
}

// Gives the file number under which the printer's data for the period was stored; the caller takes
// a value above zero as an earlier import. Here the dates of the movement itself are searched, and
// rtrim on both sides makes trailing blanks in the serial number irrelevant.
int ImportacaoSintegraExistente(const TConexaoServico &conexao, const TPeriodoECF &periodo, const QString &serie)
{
    return ValorInteiro(conexao.valor(QStringLiteral("select sint60m_arqid from sint60m where sint60m_dtemi between :0 and :1"
                                                     " and rtrim(sint60m_numserie) = rtrim(:2) order by sint60m_id limit 1"),
                                      QVariantList{periodo.inicio, periodo.fim, serie}));
}

// Returns the number of lines stored. An empty serieSubstituida deletes nothing; otherwise the
// rows of that serial number and period go first. Failures to open the file, and each Excecao
// raised while writing, come out as an Excecao that starts with the general text.
int GravarArquivoSPED(const TConexaoServico &conexao, const QString &arquivo, const TPeriodoECF &periodo, int cfop, bool arquivoExistente,
                      const QString &serieSubstituida)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Excecao(kErroGravacaoECF + QStringLiteral("\r\n") + f.errorString());
    try {
        // Deletes and inserts share this transaction, and confirmar is reached only after the last
        // batch is written. An exception leaves the block before that, and the transaction object
        // is destroyed before the handler runs.
        TTransacaoServico transacao(conexao, &conexao);
        if (!serieSubstituida.isEmpty())
            for (const char *t : kTabelasSPED) {
                const QString tabela = QString::fromLatin1(t);
                // Only sped_c400 holds the serial number under its own prefix; the others name it
                // after their parent record, as in sped_c405_c400_ecf_fab.
                const QString fab = tabela == QLatin1String("sped_c400") ? QStringLiteral("sped_c400_ecf_fab") : tabela + QStringLiteral("_c400_ecf_fab");
                conexao.executar(QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + tabela + QStringLiteral("_dti = :0 and ") + tabela +
                                     QStringLiteral("_dtf = :1 and ") + fab + QStringLiteral(" = :2"),
                                 QVariantList{periodo.inicio, periodo.fim, serieSubstituida});
            }
        TGravacaoECF gravacao(conexao, false);
        // One context goes with every line of the file, so the lines must be read in file order
        // and by a single reader.
        TContextoSPED contexto;
        QTextStream in(&f);
        QString linha;   // one buffer for every line
        while (in.readLineInto(&linha)) {
            // A line for which the reader gives no result is skipped and not counted.
            if (const auto l = LerLinhaSPED(linha, contexto, periodo, cfop, arquivoExistente)) gravacao.adicionar(*l);
        }
        gravacao.gravar();
        transacao.confirmar();
        return gravacao.linhas();
    } catch (const Excecao &e) {
        throw Excecao(kErroGravacaoECF + QStringLiteral("\r\n") + e.mensagem());
    }
}

// Returns the number given to the file, which marks all its rows, or 0 for an empty file. With
// guarda, the import is refused when the printer is not registered for the company or its movement
// already reaches the month.
int GravarArquivoSintegra(const TConexaoServico &conexao, const QString &arquivo, int arquivoSubstituido, const TGuardaImportacaoSintegra *guarda)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) throw Excecao(f.errorString());
    // Leaves before the transaction: an empty file neither deletes the earlier import nor uses up
    // a number.
    if (f.size() == 0) return 0;
    TTransacaoServico transacao(conexao, &conexao);
    if (guarda) {
        // Besides checking the registration, "for update" locks the printer's row until the
        // transaction ends. A second guarded import of the same printer waits here and then sees
        // the dates stored by the first.
        if (conexao.abrir(QStringLiteral("select ecfcod from ecf where ecfempparcod = :0 and rtrim(ecfserie) = rtrim(:1) for update"),
                          QVariantList{guarda->empresa, guarda->serie})
                ->vazia())
            throw Excecao(QStringLiteral("ECF = ") + guarda->serie + QStringLiteral(" - não cadastrado nesta empresa."));
        // A printer without movement gets 1900-01-01, which comes before any real month and passes
        // the test below.
        const QDate ultimo = conexao.valor(QStringLiteral("select coalesce(max(sint60m_dtemi), date '1900-01-01') from sint60m "
                                                          "where rtrim(sint60m_numserie) = rtrim(:0)"),
                                           guarda->serie)
                                 .toDate();
        // For a month starting 01/03, a last movement of 28/02 passes, while one of 01/03 or later
        // is refused, including one from April.
        if (ultimo >= guarda->inicioMes)
            throw ErroMovimentoJaImportadoECF(QStringLiteral("ECF = ") + guarda->serie + QStringLiteral(" - Movimento Já importado!"));
    }
    // The delete goes by file number, not by date, so everything that came with the earlier file
    // leaves with it.
    if (arquivoSubstituido > 0)
        for (const char *t : kTabelasSintegra) {
            const QString tabela = QString::fromLatin1(t);
            conexao.executar(QStringLiteral("delete from ") + tabela + QStringLiteral(" where ") + tabela + QStringLiteral("_arqid = :0"), arquivoSubstituido);
        }
    // Taken once per file and written in the "_arqid" column of every row, so that the file can
    // later be found and replaced as a whole. A sequence does not go back on rollback, so a failed
    // import leaves a gap in the numbers.
    const int numero = ValorInteiro(conexao.valor(QStringLiteral("select nextval('seq_sint_ecf_arqid')")));
    TGravacaoECF gravacao(conexao, true);
    const QVariantList prefixo{numero};
    QTextStream in(&f);
    QString linha;   // one buffer for every line
    while (in.readLineInto(&linha)) {
        if (const auto l = LerLinhaSintegra(linha)) gravacao.adicionar(*l, prefixo);
    }
    gravacao.gravar();
    transacao.confirmar();
    return numero;
}

// Has the printer generate one SPED file per CFOP of the month's coupons and imports them one
// after another, stopping at the first failure. mes must be 1 to 12, since it indexes the month
// names.
void ImportarSPEDImpressora(int mes, int ano, IImpressoraFiscal &impressora)
{
    // The call returns the serial number in this buffer of 15 blanks. It is trimmed because it is
    // later compared for equality with the stored serial number.
    QString serie = QString(15, u' ');
    if (!VerificarRetornoBematech(impressora.NumeroSerie(serie))) return;
    serie = serie.trimmed();
    static const char *const meses[] = {"janeiro", "fevereiro", "marco", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
                                        "dezembro"};
    const TPeriodoECF periodo = TPeriodoECF::DoMes(mes, ano);
    const TConexaoServico conexao;
    const QList<int> cfops = CFOPsCupons(conexao, EmpresaAtual, periodo);
    // Without coupons there is no file to request, so it ends here before any question is asked.
    if (cfops.isEmpty()) {
        MostrarMensagem(QStringLiteral("Importação de dados concluída com sucesso."), tmInformacao);
        return;
    }
    bool substituir = false;
    // Asked once for the whole month, before the loop, so the answer covers the files of all
    // CFOPs.
    if (!ConfirmarSobrescreverSPED(conexao, periodo, serie, substituir)) return;
    for (int cfop : cfops) {
        // March 2024 with CFOP 5102 gives "2024_marco_5102.txt"; the CFOP in the name keeps the
        // files of one month apart.
        const QString arquivo = QDir(PastaTrabalhoECF())
                                    .filePath(QStringLiteral("%1_%2_%3.txt").arg(ano).arg(QString::fromLatin1(meses[mes - 1])).arg(cfop));
        // A file left from an earlier run would pass the existence test below and be imported as
        // if the printer had just made it.
        QFile::remove(arquivo);
        if (!VerificarRetornoBematech(impressora.GeraRegistrosSpedCompleto(
                QString(), arquivo, periodo.inicio.toString(QStringLiteral("dd/MM/yyyy")), periodo.fim.toString(QStringLiteral("dd/MM/yyyy")),
                QStringLiteral("T"), QString::number(cfop), QStringLiteral(" "), QStringLiteral("00,00"), QStringLiteral("00,00"),
                QStringLiteral("Empresa"), QStringLiteral("Municipio")))) {
            MostrarMensagem(QStringLiteral("Ocorreu um erro na Geração arquivo SPED ECF."), tmAdvertencia);
            return;
        }
        if (!QFileInfo::exists(arquivo)) {
            MostrarMensagem(TextoArquivoInexistenteECF(arquivo, QStringLiteral(" não existe, provavelmente ocorreu um erro na comunicação com a impressora.\r\n"
                                                                               "Verifique se ela está conectada/ligada e tente novamente.")),
                            tmAdvertencia);
            return;
        }
        try {
            // Each file is confirmed in its own transaction, so those imported before a failure
            // stay in the database.
            GravarArquivoSPED(conexao, arquivo, periodo, cfop, false, substituir ? serie : QString());
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            return;
        }
        // The delete looks only at period and serial number, not at the CFOP: with 5102 and 5405,
        // a flag still set would make the second file erase the rows just written for the first.
        substituir = false;   // the earlier import went with the first file
    }
    MostrarMensagem(QStringLiteral("Importação de dados concluída com sucesso."), tmInformacao);
}

// Imports a file the user already has. Such a file is not split by CFOP, so the lowest one of the
// month's coupons goes with every line. The questions and checks come first; nothing in the
// database changes before GravarArquivoSPED.
void ImportarArquivoSPED(int mes, int ano, const QString &arquivo, const QString &serie)
{
    const TPeriodoECF periodo = TPeriodoECF::DoMes(mes, ano);
    const TConexaoServico conexao;
    const int cfop = PrimeiroCFOPCupons(conexao, EmpresaAtual, periodo);
    bool substituir = false;
    if (!ConfirmarSobrescreverSPED(conexao, periodo, serie, substituir)) return;
    if (cfop <= 0) {
        MostrarMensagem(QStringLiteral("Não foi possível encontrar o CFOP para o mês selecionado"), tmAdvertencia);
        return;
    }
    if (!QFileInfo::exists(arquivo)) {
        MostrarMensagem(TextoArquivoInexistenteECF(arquivo, QStringLiteral(" não existe.\r\nVerifique se o arquivo foi gerado corretamente e tente novamente.")),
                        tmAdvertencia);
        return;
    }
    try {
        GravarArquivoSPED(conexao, arquivo, periodo, cfop, true, substituir ? serie : QString());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Arquivo importado com sucesso."), tmInformacao);
}

// Unlike the SPED import it needs no CFOP, and what it replaces is the earlier file's number, not
// a period and serial number. That number is looked up before the second question, which appears
// only when there is something to overwrite.
void ImportarArquivoSintegra(int mes, int ano, const QString &arquivo, const QString &serie)
{
    const TPeriodoECF periodo = TPeriodoECF::DoMes(mes, ano);
    const TConexaoServico conexao;
    if (!ConfirmarECF(kPerguntaImportacaoECF)) return;
    const int anterior = ImportacaoSintegraExistente(conexao, periodo, serie);
    if (anterior > 0 && !ConfirmarECF(TextoSobrescreverECF(periodo))) return;
    if (!QFileInfo::exists(arquivo)) {
        MostrarMensagem(TextoArquivoInexistenteECF(arquivo, QStringLiteral(" não existe.\r\nVerifique se o arquivo foi gerado corretamente e tente novamente.")),
                        tmAdvertencia);
        return;
    }
    try {
        GravarArquivoSintegra(conexao, arquivo, anterior);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Arquivo importado com sucesso."), tmInformacao);
}

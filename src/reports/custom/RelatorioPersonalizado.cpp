/*
 * Reads, checks, writes and deletes a custom report's rows. Salvar is the main path: Validar runs
 * first, outside the transaction, and sends each lookup SELECT to the server through
 * VerificarSelectBusca. The transaction then writes the `relatorio` row, its `menurel` row and the
 * definition XML, in that order, because the menu key and the XML file name are both built from
 * the report's code. The XML goes through a working file that TDMXMLRelatorio reads back into the
 * same row. Errors leave as exceptions, except in ValidarNomeFiltro, which returns its message.
 */
#include "reports/custom/RelatorioPersonalizado.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "reports/ExecucaoJasperViewer.h"
#include "reports/custom/XMLRelatorio.h"
#include "shell/ConsultaSomenteLeitura.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The time a lookup's SELECT may take when it is tried at the save.
constexpr int kTempoVerificacaoMs = 10000;

// Strips trailing semicolons together with the blanks around them, since the text is later placed
// inside parentheses, where a semicolon would break the statement. "select 1 ; ;" becomes "select
// 1", and a lone ";" becomes empty, which the caller refuses as missing SQL.
QString SemPontoVirgulaFinal(QString s)
{
    s = s.trimmed();
    while (s.endsWith(u';')) s = s.chopped(1).trimmed();
    return s;
}

} // namespace

TRegistroRelatorio TDMRelatorio::Ler(int codigo)
{
    // The left join keeps a report that has no menu row, which then reads as group 0. With several
    // menu rows, the one with the lowest `menucod` decides the group.
    auto q = AbrirConsulta(QStringLiteral("select r.relatoriocod, r.relatoriodes, r.relatorioarqjasper, coalesce(m.menugrupo, 0) as menugrupo "
                                          "from relatorio r left join menurel m on m.menurelatoriocod = r.relatoriocod "
                                          "where r.relatoriocod = :0 order by m.menucod limit 1"),
                           codigo);
    if (q->eof()) throw Excecao(QStringLiteral("Relatório %1 não encontrado.").arg(codigo));
    TRegistroRelatorio r;
    r.codigo = q->inteiro(QStringLiteral("relatoriocod"));
    r.nome = q->texto(QStringLiteral("relatoriodes"));
    r.arquivoJasper = q->texto(QStringLiteral("relatorioarqjasper"));
    r.grupo = q->inteiro(QStringLiteral("menugrupo"));
    return r;
}

// `proprio` is compared by address, not by name, so an item can keep its own name while a second
// item with the same name is still refused. The comparison is case-sensitive: "Data" and "data"
// count as two names.
QString TDMRelatorio::ValidarNomeFiltro(const TDadosRelatorioJasper &definicao, const QString &nome,
                                                          const TItemRelatorioJasper *proprio)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!valido.match(nome).hasMatch())
        return QStringLiteral("O nome do filtro \"%1\" é inválido: use apenas letras, números e \"_\".").arg(nome);
    for (const auto &i : definicao.Items)
        if (i.get() != proprio && i->Nome() == nome) return QStringLiteral("Já existe um filtro com o nome \"%1\".").arg(nome);
    return {};
}

void TDMRelatorio::VerificarSelectBusca(const QString &nomeFiltro, const QString &sql)
{
    const QString s = SemPontoVirgulaFinal(sql);
    if (s.isEmpty()) throw Excecao(QStringLiteral("Informe o SQL do filtro \"%1\".").arg(nomeFiltro));
    TDataSet prova;
    try {
        // The line breaks around the text matter: if the SELECT ends in a "--" comment, the
        // closing parenthesis would otherwise become part of that comment.
        AbrirSelecaoSomenteLeitura(prova, QStringLiteral("select * from (\n") + s + QStringLiteral("\n) as zv_filtro where false"),
                                   kTempoVerificacaoMs, 1);
    } catch (const ErroBanco &e) {
        // Only database errors are reworded with the filter's name; another kind of exception
        // passes through unchanged.
        throw Excecao(QStringLiteral("O SQL do filtro \"%1\" foi recusado: %2").arg(nomeFiltro, e.mensagem()));
    }
}

void TDMRelatorio::Validar(const TRegistroRelatorio &registro, const TDadosRelatorioJasper &definicao)
{
    if (registro.nome.trimmed().isEmpty()) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Nome\""));
    if (registro.arquivoJasper.trimmed().isEmpty())
        throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Arquivo Jasper\""));
    if (!NomeRelatorioNaPasta(registro.arquivoJasper))
        throw Excecao(QStringLiteral("O campo \"Arquivo Jasper\" deve ser o nome de um relatório da pasta de relatórios do programa, "
                                     "sem caminho fora dela: \"%1\".")
                          .arg(registro.arquivoJasper.trimmed()));
    // Names are checked for the whole definition before the first SELECT is tried, so a bad name
    // is reported without waiting for the server.
    for (const auto &i : definicao.Items) {
        const QString erro = ValidarNomeFiltro(definicao, i->Nome(), i.get());
        if (!erro.isEmpty()) throw Excecao(erro);
    }
    for (const auto &i : definicao.Items)
        if (i->TemPropriedade(QStringLiteral("SQL"))) VerificarSelectBusca(i->Nome(), i->ObterValor(QStringLiteral("SQL")));
}

void TDMRelatorio::Salvar(TRegistroRelatorio &registro, TDadosRelatorioJasper &definicao,
                                            const TPastaTrabalhoRelatorio &pasta)
{
    Validar(registro, definicao);
    // The work is done on a copy. If a first save fails, the caller's record still has code 0, so
    // the next attempt inserts again instead of updating a row that was rolled back.
    TRegistroRelatorio novo = registro;
    // Unlike the record, the definition is changed in place inside the transaction, so these two
    // fields are kept for the catch block to put back.
    const QString arquivoAntes = definicao.Arquivo, jasperAntes = definicao.Jasper;
    int dono = 0;
    try {
        TControleTransacao::Executar(&dono, [&] {
            if (novo.codigo <= 0) {
                // The code is drawn before the insert because the menu row and the file name need
                // it too. A sequence does not roll back, so a failed save leaves a gap in the
                // codes.
                novo.codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('relatorio_relatoriocod_seq')")));
                ExecutarComando(QStringLiteral("insert into relatorio (relatoriocod, relatoriodes, relatorioarqjasper) values (:0, :1, :2)"),
                                {novo.codigo, novo.nome, novo.arquivoJasper});
            } else if (ExecutarComando(QStringLiteral("update relatorio set relatoriodes = :0, relatorioarqjasper = :1 where relatoriocod = :2"),
                                       {novo.nome, novo.arquivoJasper, novo.codigo}) == 0) {
                // No row updated means the report no longer exists; throwing here abandons the
                // transaction before the menu row or the XML is touched.
                throw Excecao(QStringLiteral("O relatório foi excluído por outro usuário."));
            }
            const QString chave = novo.chave();
            // Group 0 is stored as null, which Ler turns back into 0 with its coalesce.
            const QVariant grupo = novo.grupo > 0 ? QVariant(novo.grupo) : QVariant();
            // The update is tried first and its row count decides: 0 means the report has no menu
            // entry yet, so one is inserted. This serves new reports and also existing ones that
            // lost their entry.
            if (ExecutarComando(QStringLiteral("update menurel set menudes = :0, menugrupo = :1, menuatalho = '', menuform = :2, "
                                               "menuativo = 'S', menu_secreto = 'N' where menurelatoriocod = :3"),
                                {novo.nome, grupo, chave, novo.codigo}) == 0)
                ExecutarComando(QStringLiteral("insert into menurel (menucod, menudes, menugrupo, menuatalho, menuform, menurelatoriocod, "
                                               "menuativo, menu_secreto) values (nextval('menurel_menucod_seq'), :0, :1, '', :2, :3, 'S', 'N')"),
                                {novo.nome, grupo, chave, novo.codigo});
            // Code 12 gives the key "rel12" and the file name "rel12.xml". Both fields must be set
            // before SalvarArquivo runs, so that the definition is saved with its current names.
            definicao.Arquivo = chave + QStringLiteral(".xml");
            definicao.Jasper = novo.arquivoJasper;
            const QString arquivo = pasta.arquivo(chave);
            definicao.SalvarArquivo(arquivo);
            // The import adds ".xml" itself, so the four characters of the extension are cut off
            // here.
            TDMXMLRelatorio::ImportarArquivoXML(novo.codigo, arquivo.chopped(4));
        });
    } catch (...) {
        definicao.Arquivo = arquivoAntes;
        definicao.Jasper = jasperAntes;
        throw;
    }
    // Reached only when the transaction ended without an exception; from here on the caller sees
    // the new code.
    registro = novo;
}

// The menu rows go first, while the report they point to still exists. The row counts are not
// looked at, so a code that matches nothing raises no error here.
void TDMRelatorio::Excluir(int codigo)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        ExecutarComando(QStringLiteral("delete from menurel where menurelatoriocod = :0"), codigo);
        ExecutarComando(QStringLiteral("delete from relatorio where relatoriocod = :0"), codigo);
    });
}

QString TDMRelatorio::NomeArquivoJasper(const QString &arquivoEscolhido)
{
    const QFileInfo arquivo(arquivoEscolhido);
    // Canonical paths have links and ".." resolved, so the comparison is between real locations.
    // They are empty for something that does not exist, which is refused as well. The added "/"
    // keeps a sibling folder such as "relatorios2" from matching "relatorios".
    const QString pastaRelatorios = QDir(PastaRelatorios()).canonicalPath();
    const QString real = arquivo.canonicalFilePath();
    if (pastaRelatorios.isEmpty() || real.isEmpty() || !real.startsWith(pastaRelatorios + u'/'))
        throw Excecao(QStringLiteral("O arquivo escolhido está fora da pasta de relatórios do programa (%1): copie-o para ela e escolha-o de lá.")
                          .arg(QDir::toNativeSeparators(PastaRelatorios())));
    // a subfolder of the report folder stays in the name
    const QString relativo = QDir(pastaRelatorios).relativeFilePath(real);
    const QFileInfo nome(relativo);
    if (nome.suffix().compare(QLatin1String("jasper"), Qt::CaseInsensitive) != 0) return relativo;
    // Only the last suffix is removed: "vendas/mensal.v2.jasper" gives "vendas/mensal.v2".
    // QFileInfo reports "." as the path of a bare name, and that must not end up in the result.
    return nome.path() == QLatin1String(".") ? nome.completeBaseName() : nome.path() + u'/' + nome.completeBaseName();
}

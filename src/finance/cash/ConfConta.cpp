/*
 * Loads and saves configured account and charge-type codes, driven by a single column list that
 * names where each value lives. Ler and Gravar both split that list by porEmpresa, building one
 * statement for confconta and one for the company's row of conf, so a column added to the list is
 * read and written without further code. Values travel in a map keyed by column name, with 0 for a
 * code that is not set. Ler and Gravar also keep m_existe, which stays false until one of them has
 * run.
 */
#include "finance/cash/ConfConta.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"

#include <QStringList>

const QList<TColunaConfConta> &ColunasConfConta()
{
    // Built once, on the first call, and kept for the life of the program, so callers may hold the
    // reference. The column names are pasted into SQL text as they stand and must remain plain
    // identifiers.
    static const QList<TColunaConfConta> colunas = [] {
        // The titles of acerto and sobras differ only in the case of one letter, so an exact
        // comparison of aba keeps their fields apart.
        const QString antecipacao = QStringLiteral("Antecipação de Títulos"), folha = QStringLiteral("Folha de Pagamento"),
                      acerto = QStringLiteral("Acerto de Caixa"), transf = QStringLiteral("Transferências"), boleto = QStringLiteral("Boleto"),
                      sobras = QStringLiteral("Acerto de caixa");
        // The trailing flags are positional: a lone true sets cobranca, while false, true sets
        // porEmpresa.
        return QList<TColunaConfConta>{
            {QStringLiteral("confcontaanteciptittaxa"), antecipacao, QStringLiteral("Informe a Conta para Antecipação de Títulos:")},
            {QStringLiteral("cfcfolhasalariocontacod"), folha, QStringLiteral("Salário:")},
            {QStringLiteral("cfcfolhasalariofamcontacod"), folha, QStringLiteral("Salárrio Família")},
            {QStringLiteral("cfcfolhagratificacaocontacod"), folha, QStringLiteral("Gratificação")},
            {QStringLiteral("cfcfolhaquinqueniocontacod"), folha, QStringLiteral("Quinquênio")},
            {QStringLiteral("cfcfolhainsalubridadecontacod"), folha, QStringLiteral("Adicional de Insalubridade")},
            {QStringLiteral("cfcfolhainssempregadorcontacod"), folha, QStringLiteral("INSS")},
            {QStringLiteral("cfcfolhavtempregadorcontacod"), folha, QStringLiteral("Vale Transporte")},
            {QStringLiteral("cfcfolhavrempregadorcontacod"), folha, QStringLiteral("Vale Refeição")},
            {QStringLiteral("cfcfolhavaempregadorcontacod"), folha, QStringLiteral("Vale Alimentação")},
            {QStringLiteral("cfcfolhafgtscontacod"), folha, QStringLiteral("FGTS")},
            {QStringLiteral("confcontadifcxcontrcontacod"), acerto, QStringLiteral("Informe a Conta para Acerto de Caixa:")},
            {QStringLiteral("confcontadebtransfcx"), acerto, QStringLiteral("Conta Debito"), false, true},
            {QStringLiteral("confcontacredtransfcx"), acerto, QStringLiteral("Conta Crédito"), false, true},
            {QStringLiteral("confcontatransfcxcontacod"), transf, QStringLiteral("Informe a Conta para Transferências:")},
            {QStringLiteral("confcontaboliof"), boleto, QStringLiteral("IOF")},
            {QStringLiteral("confcontaboljuros"), boleto, QStringLiteral("Juros / Multa / Encargos")},
            {QStringLiteral("confcontaboltaxa"), boleto, QStringLiteral("Taxa")},
            {QStringLiteral("confconta_tc_sobra"), sobras, QStringLiteral("TC Sobra"), true},
            {QStringLiteral("confconta_tc_falta"), sobras, QStringLiteral("TC Falta"), true},
        };
    }();
    return colunas;
}

TConfConta::TConfConta(TBancoDados *banco) : m_banco(banco) {}

QMap<QString, int> TConfConta::Ler(int empresa)
{
    const TConexaoServico conexao(m_banco);
    QStringList daTabela, daEmpresa;
    // Values are later fetched by index, so each list must keep the order in which its columns
    // enter the select: confcontadebtransfcx is daEmpresa[0] and comes back as e->valor(0).
    for (const auto &c : ColunasConfConta()) (c.porEmpresa ? daEmpresa : daTabela) << c.coluna;
    QMap<QString, int> r;
    const auto q = conexao.abrir(QStringLiteral("select ") + daTabela.join(u',') + QStringLiteral(" from confconta order by confcontacod limit 1"));
    m_existe = !q->vazia();
    for (int i = 0; i < daTabela.size(); ++i) r[daTabela[i]] = m_existe ? ValorInteiro(q->valor(i)) : 0;
    const auto e = conexao.abrir(QStringLiteral("select ") + daEmpresa.join(u',') + QStringLiteral(" from conf where confempparcod = :0"), empresa);
    // A company with no row in conf still gets both keys, with 0, so the map always holds every
    // listed column.
    for (int i = 0; i < daEmpresa.size(); ++i) r[daEmpresa[i]] = e->vazia() ? 0 : ValorInteiro(e->valor(i));
    return r;
}

void TConfConta::Gravar(int empresa, const QMap<QString, int> &valores)
{
    const TConexaoServico conexao(m_banco);
    QStringList colunas, marcas, atualizacoes, daEmpresa;
    QVariantList linha, doConf;
    // A code of 0, a negative one or a column absent from the map becomes null in confconta.
    // Callers must therefore pass the full map, since a missing key clears its column instead of
    // leaving it alone.
    const auto valor = [&](const QString &c) { return valores.value(c) > 0 ? QVariant(valores.value(c)) : QVariant(); };
    for (const auto &c : ColunasConfConta()) {
        if (c.porEmpresa) {
            daEmpresa << c.coluna + QStringLiteral(" = :") + c.coluna;
            // In conf an unset account is stored as 0, not null: -1 or a missing key gives 0, and
            // 15 stays 15.
            doConf << QVariant(qMax(0, valores.value(c.coluna)));
            continue;
        }
        colunas << c.coluna;
        marcas << u':' + c.coluna;
        // Taking the value from the row proposed by the insert lets each code be bound once for
        // both the insert and the update path.
        atualizacoes << c.coluna + QStringLiteral(" = excluded.") + c.coluna;
        linha << valor(c.coluna);
    }
    TTransacaoServico transacao(conexao, this);
    conexao.executar(QStringLiteral("insert into confconta (confcontacod, ") + colunas.join(u',') + QStringLiteral(") values (1, ") + marcas.join(u',') +
                         QStringLiteral(") on conflict (confcontacod) do update set ") + atualizacoes.join(u','),
                     linha);
    // The company goes last because its mark is the last one in the update: with two accounts it
    // is the third value.
    doConf << empresa;
    conexao.executar(QStringLiteral("update conf set ") + daEmpresa.join(u',') + QStringLiteral(" where confempparcod = :e"), doConf);
    transacao.confirmar();
    // Set only after the commit, so an exception on the way leaves the earlier answer of Existe in
    // place.
    m_existe = true;
}

QString TConfConta::Descricao(const TColunaConfConta &c, int codigo) const
{
    // An unset code has no description, and returning here avoids opening a connection for it.
    if (codigo <= 0) return QString();
    const TConexaoServico conexao(m_banco);
    return ValorTexto(conexao.valor(c.cobranca ? QStringLiteral("select tcdes from tc where tccod = :0")
                                               : QStringLiteral("select conta_descricao from conta where conta_id = :0"),
                                    codigo));
}

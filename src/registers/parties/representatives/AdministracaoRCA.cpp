/*
 * Builds the search for sales representatives and writes one set of changes to those ticked in its
 * result. The search gathers SQL text and bound values together in TMontagem. The write first
 * turns the typed changes into checked values through ValidarAlteracoesAdmRCA, then opens one
 * transaction and updates representative by representative, building each update from the settings
 * that apply to that row. A setting that was left blank or not chosen never reaches the SQL.
 */
#include "registers/parties/representatives/AdministracaoRCA.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/text/TextoParaValor.h"

#include <QRegularExpression>

namespace {

// Keeps the SQL text and its values in step. Column names go straight into the text, so they must
// be program literals; what the user typed goes in through valor.
class TMontagem {
public:
    TFiltroSQL r;
    void linha(const QString &t) { r.sql += t; }
    // Appends the value and returns its placeholder, ":0" for the first. The result must go into
    // the text, or the database would get a value that no placeholder uses.
    QString valor(const QVariant &v)
    {
        r.valores << v;
        return QStringLiteral(":") + QString::number(r.valores.size() - 1);
    }
    // When CodigoDigitado yields no code, no condition is added.
    void codigo(const QString &coluna, const QString &texto, const QString &nome)
    {
        if (const auto c = CodigoDigitado(texto, nome)) linha(QStringLiteral("and ") + coluna + QStringLiteral("=") + valor(*c) + u' ');
    }
    void escolha(const QString &coluna, TEscolhaFiltroRCA e)
    {
        if (e == TEscolhaFiltroRCA::Sim) linha(QStringLiteral("and ") + coluna + QStringLiteral("='S' "));
        else if (e == TEscolhaFiltroRCA::Nao) linha(QStringLiteral("and ") + coluna + QStringLiteral("='N' "));
    }
};

// Everything except Sim becomes "N", Nenhuma and NA included, so callers must test escolhida
// first.
const char *valorSN(TEscolhaAlteracaoRCA e) { return e == TEscolhaAlteracaoRCA::Sim ? "S" : "N"; }
bool escolhida(TEscolhaAlteracaoRCA e) { return e == TEscolhaAlteracaoRCA::Sim || e == TEscolhaAlteracaoRCA::Nao; }

} // namespace

TFiltroSQL SQLSelecaoAdmRCA(const TFiltroAdmRCA &f)
{
    TMontagem m;
    m.linha(QStringLiteral("select distinct cast(' ' as char(1)) as chk, parcod, parcnpjcpf, pardes, parfan, parsit, rcacrcod, rcaav, "
                           "rcadclimite, rcausadebcred, rca_d_debcred, rcasupparcod, rca_fv_empparcod, rca_usa_roterizacao, "
                           "rca_usa_bonif_troca_dc "));
    m.linha(QStringLiteral("from par "));
    m.linha(QStringLiteral("join rca on rcaparcod = parcod "));
    // a representative whose municipality is missing is still listed
    m.linha(QStringLiteral("left join mun on parmuncod=muncod   "));
    m.linha(QStringLiteral("where 1=1 "));
    m.codigo(QStringLiteral("rcasupparcod"), f.supervisor, QStringLiteral("Supervisor"));
    m.codigo(QStringLiteral("parcod"), f.vendedor, QStringLiteral("Vendedor"));
    // The state is compared in upper case, so " df " is accepted as "DF"; the message shows it as
    // typed, without the outer spaces.
    const QString uf = f.uf.trimmed().toUpper();
    if (!uf.isEmpty()) {
        static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
        if (!duasLetras.match(uf).hasMatch()) throw Excecao(QStringLiteral("UF \"%1\" não é um código válido").arg(f.uf.trimmed()));
        m.linha(QStringLiteral("and munufsigla=") + m.valor(uf) + u' ');
    }
    m.codigo(QStringLiteral("parmuncod"), f.municipio, QStringLiteral("Município"));
    m.codigo(QStringLiteral("rca_fv_empparcod"), f.empresa, QStringLiteral("Empresa"));
    m.escolha(QStringLiteral("rcausadebcred"), f.usaDebCred);
    m.escolha(QStringLiteral("rcaav"), f.usaForcaVendas);
    m.escolha(QStringLiteral("rca_usa_roterizacao"), f.usaRoteirizacao);
    m.escolha(QStringLiteral("rca_usa_bonif_troca_dc"), f.usaBonifTroca);
    if (!f.qualquerData) {
        // Taken in separate statements so that the start date surely gets the lower number; within
        // one + expression the two calls could run in either order.
        const QString de = m.valor(f.de);
        const QString ate = m.valor(f.ate);
        m.linha(QStringLiteral("and rca_d_debcred between ") + de + QStringLiteral(" and ") + ate + u' ');
    }
    m.linha(QStringLiteral("order by pardes "));
    // Blank, non-numeric, zero or negative text adds no limit, so the whole result is listed.
    bool ok = false;
    const int limite = f.limite.trimmed().toInt(&ok);
    if (ok && limite > 0) m.linha(QStringLiteral("limit ") + m.valor(limite));
    return m.r;
}

// Only reads the database and returns what is to be written; an empty optional means that the
// column stays as it is.
TValoresAdmRCA ValidarAlteracoesAdmRCA(const TAlteracoesAdmRCA &a)
{
    TValoresAdmRCA v;
    // Turns a typed code into one to write: blank, "0" and "-3" give nothing, "abc" raises, and
    // "15" is returned only if the query finds it. A failed conversion raises before the query is
    // tried.
    auto existente = [](const QString &texto, const QString &nome, const QString &sql) -> std::optional<int> {
        const QString t = texto.trimmed();
        if (t.isEmpty()) return std::nullopt;
        bool ok = false;
        const int c = t.toInt(&ok);
        if (ok && c <= 0) return std::nullopt;   // 0 writes nothing
        if (!ok || !ExisteRegistro(sql, c)) throw Excecao(QStringLiteral("Código \"%1\" inexistente!").arg(nome));
        return c;
    };
    v.supervisor = existente(a.supervisor, QStringLiteral("Supervisor"),
                             QStringLiteral("select parcod from supervisor join par on supparcod=parcod and parsit='A' where parcod=:0"));
    v.empresa = existente(a.empresa, QStringLiteral("Empresa"),
                          QStringLiteral("select parcod from emp join par on empparcod=parcod and parsit='A' where parcod=:0"));
    const QString limite = a.limiteEspecial.trimmed();
    if (!limite.isEmpty()) {
        // typed as the user reads it: "." groups thousands, "," separates the cents
        static const QRegularExpression formato(QStringLiteral("^-?[0-9.]*,?[0-9]*$"));
        Decimal d;
        // The format is tested on the text as typed, while the number is read without its
        // thousands dots: "1.234,56" is read from "1234,56".
        QString semMilhar = limite;
        semMilhar.remove(u'.');
        if (!formato.match(limite).hasMatch() || !Decimal::tentarLer(semMilhar, d))
            throw Excecao(QStringLiteral("Limite Especial \"%1\" não é um valor válido").arg(limite));
        // Zero or a negative amount passes the format but leaves the limit unset, so this path
        // cannot clear an existing limit.
        if (d > Decimal(0)) v.limite = d.arredondado(2);
    }
    return v;
}

int AplicarAlteracoesAdmRCA(const void *dono, const QList<TRCAMarcado> &rcas, const TAlteracoesAdmRCA &a,
                            const std::function<void(int)> &progresso)
{
    // Runs before the transaction opens, so a refused value stops everything without a row being
    // locked.
    const TValoresAdmRCA v = ValidarAlteracoesAdmRCA(a);
    int feitos = 0;
    TControleTransacao::Executar(dono, [&] {
        // The column list is rebuilt for each representative because the date condition depends on
        // the row's own listed date.
        for (const TRCAMarcado &rca : rcas) {
            QStringList colunas;
            QVariantList valores;
            // The placeholder number is the value count before the append, so column and value
            // share a position. Supervisor 7 with usaForcaVendas Sim gives "rcasupparcod = :0,
            // rcaav = :1" with the values 7 and "S", and the key then becomes :2.
            auto definir = [&](const char *coluna, const QVariant &valor) {
                colunas << QString::fromLatin1(coluna) + QStringLiteral(" = :") + QString::number(valores.size());
                valores << valor;
            };
            if (v.supervisor) definir("rcasupparcod", *v.supervisor);
            if (v.empresa) definir("rca_fv_empparcod", *v.empresa);
            if (escolhida(a.usaForcaVendas)) definir("rcaav", QString::fromLatin1(valorSN(a.usaForcaVendas)));
            if (escolhida(a.usaRoteirizacao)) definir("rca_usa_roterizacao", QString::fromLatin1(valorSN(a.usaRoteirizacao)));
            if (escolhida(a.usaBonifTroca)) definir("rca_usa_bonif_troca_dc", QString::fromLatin1(valorSN(a.usaBonifTroca)));
            if (escolhida(a.usaDebCred)) definir("rcausadebcred", QString::fromLatin1(valorSN(a.usaDebCred)));
            // A row already listed with this date skips the column, which can leave nothing at all
            // to write for it.
            if (a.dtDefinicao.isValid() && (EhDataVazia(rca.dtDebCred) || rca.dtDebCred != a.dtDefinicao))
                definir("rca_d_debcred", a.dtDefinicao);
            if (v.limite) definir("rcadclimite", QVariant::fromValue(*v.limite));

            // The key is bound last, so its number must be taken after all the columns have been
            // added.
            const QString chave = QStringLiteral(":") + QString::number(valores.size());
            valores << rca.codigo;
            // With no column to write an update would be invalid SQL, so the row is only looked up
            // and locked. It still counts as done if it exists, and a representative that has
            // disappeared stops the batch here too.
            const int alterados =
                colunas.isEmpty() ? (ExisteRegistro(QStringLiteral("select rcaparcod from rca where rcaparcod = :0 for update"), rca.codigo) ? 1 : 0)
                                  : ExecutarComando(QStringLiteral("update rca set ") + colunas.join(QStringLiteral(", ")) +
                                                        QStringLiteral(" where rcaparcod = ") + chave,
                                                    QVariant(valores));
            // Zero rows means that the representative no longer exists; the exception leaves the
            // lambda and ends the whole transaction.
            if (alterados != 1)
                throw Excecao(QStringLiteral("RCA %1 não encontrado. Nenhum RCA foi alterado.").arg(rca.codigo));
            ++feitos;
            // Called inside the transaction, so the number reported is not yet final: a later row
            // can still undo it.
            if (progresso) progresso(feitos);
        }
    });
    return feitos;
}

/*
 * Checks the filter window of the future delivery report against the database, without running the
 * report. It compares the parameter list with the expected one, then runs the section lookup's own
 * SQL to list and to describe. The department typed in P_DEPP reaches that SQL as the lookup's
 * additional parameter.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"
#include "reports/windows/FormRelEntrFut.h"
#include "support/BancoTeste.h"

#include <QLineEdit>

namespace {

class RelEntrFutTest : public TesteComBanco {};

// Every filter empty: the eight parameters in their order, each "0"; a typed code goes as typed.
// A section lists and describes only the sections of the department typed above it.
TEST_F(RelEntrFutTest, OitoParametrosESecaoDoDepartamento)
{
    EmpresaAtual = 1;
    TFormRelEntrFut f;
    EXPECT_EQ(f.Definicao().relatorios, QStringList{QStringLiteral("zb_entrega_futura")});
    TParametros vazio;
    for (const char *p : {"P_CLI", "P_PRO", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_FAM", "P_MARCA"})
        vazio.append({QString::fromLatin1(p), QStringLiteral("0")});
    // Compared as a whole list, so a change of order fails as well as a change of value.
    EXPECT_EQ(f.Parametros(), vazio);
    f.Controle<QLineEdit>(QStringLiteral("P_CLI"))->setText(QStringLiteral("12"));
    EXPECT_EQ(f.Parametros().value(0).second, QStringLiteral("12"));

    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (3, 'MERCEARIA T'), (4, 'LIMPEZA T') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (31, 'GRAOS T', 3), (41, 'SABOES T', 4) "
                                   "on conflict do nothing"));
    TCriadorLookup *secao = f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_SECP")));
    // Reads the additional parameter anew on each call, so it follows the department typed
    // meanwhile. The pattern %T keeps to names ending in T, like the rows inserted above.
    const auto listar = [&] {
        auto q = AbrirConsulta(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slLista), {QStringLiteral("%T"), secao->ParametrosAdicionais.value(0)});
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->valor(1).toString();
        return r.join(QLatin1Char(','));
    };
    // With no department typed, sections of both departments are listed.
    EXPECT_EQ(listar(), QStringLiteral("GRAOS T,SABOES T"));
    f.Controle<QLineEdit>(QStringLiteral("P_DEPP"))->setText(QStringLiteral("3"));
    EXPECT_EQ(listar(), QStringLiteral("GRAOS T"));
    // Section 41 belongs to department 4, so under department 3 its description comes back empty.
    EXPECT_EQ(SelecionarValor(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slDescricao), {41, secao->ParametrosAdicionais.value(0)}).toString(), QString());
    EXPECT_EQ(SelecionarValor(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slDescricao), {31, secao->ParametrosAdicionais.value(0)}).toString(), QStringLiteral("GRAOS T"));
}

} // namespace

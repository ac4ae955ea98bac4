// The demo's return by loading and entry deletion, as a newcomer tries them: the demo map file
// asks 30 of the first supplier's product back, which his two demo entries (10 and 25) give
// as two return invoices; the demo's entry not yet updated is deleted after one question.
#include "EstradaTeste.h"

#include "purchasing/entry/DevolucaoCarregamento.h"
#include "purchasing/entry/ExclusaoEntrada.h"

#include <QDir>
#include <QFile>

namespace {

class DevolucaoCarregamentoDemonstracaoTest : public EstradaTeste {};

TEST_F(DevolucaoCarregamentoDemonstracaoTest, MapaDaDemonstracaoDevolvidoEmDuasNotas)
{
    // the demo's map file in the source tree, above the folder the test runs in
    const QString nome = QStringLiteral("db/demo/2619_mapa_carregamento.xml");
    QDir raiz = QDir::current();
    for (int i = 0; i < 6 && !raiz.exists(nome); ++i) raiz.cdUp();
    QFile arquivo(raiz.absoluteFilePath(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn"));
    const TImportacaoMapa importacao = ImportarMapaCarregamento(LerMapaCarregamento(arquivo.readAll()), fornecedor, Empresa);
    EXPECT_EQ(importacao.criticas, 0) << importacao.log.join(QLatin1Char('\n')).toStdString();
    auto itens = importacao.itens;
    ASSERT_EQ(itens.size(), 1u);
    TServicoDevolucaoCarregamento s;
    s.Empresa = Empresa;
    s.Funcionario = UsuarioDemo;
    s.Fornecedor = fornecedor;
    s.Operacao = 2630;
    s.Motivo = Contar(QStringLiteral("select min(tdvnf_id) from tdvnf"));
    QStringList avisos;
    s.Avisar = [&avisos](const QString &t) { avisos << t; };
    const auto devolucao = s.Calcular(itens);
    ASSERT_EQ(devolucao.size(), 2u) << avisos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(devolucao[0].qtdeDevol, Decimal(10));
    EXPECT_EQ(devolucao[1].qtdeDevol, Decimal(20));
    EXPECT_EQ(s.Gravar(devolucao).size(), 2u);
}

TEST_F(DevolucaoCarregamentoDemonstracaoTest, EntradaDaDemonstracaoExcluida)
{
    const int nfcod = Contar(QStringLiteral("select min(nfcod) from nf where nfnum = 7001 and nfsta = 'NA'"));
    ASSERT_GT(nfcod, 0);
    TServicoExclusaoEntrada s(nfcod);
    s.Empresa = Empresa;
    s.Funcionario = UsuarioDemo;
    int perguntas = 0;
    s.Perguntar = [&perguntas](const QString &) {
        ++perguntas;
        return true;
    };
    EXPECT_TRUE(s.Excluir());
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(Texto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("EX"));
}

} // namespace

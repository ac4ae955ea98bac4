/*
 * Fills the database for the map tests and holds their shared helpers. SetUp inserts the register
 * rows, then a loading, then its orders, because each step refers to the one before; the loading's
 * code is known only at run time and stays in carregamento, which Pedido uses when no other
 * loading is given. Tests change settings or add orders, print, and read back the tables or the
 * map file. For a golden file the output goes through SemEmissao, which masks the print date and
 * time, and CompararGabarito compares it with, or writes it to, the path CaminhoGabaritoMapa
 * finds.
 */
#pragma once
// Fixture of the separation-map tests: company 35001 with a loading of three orders whose
// items lie in three warehouse addresses, a customer in a locality of a route, a vehicle,
// and helpers for the settings, the outputs and the golden files.
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "logistics/CarregamentoTeste.h"
#include "registers/products/records/ServicoProduto.h"
#include "support/LerArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

class MapaTeste : public CarregamentoTeste {
protected:
    // The SQL in SetUp and Pedido writes these numbers out again, so a change here must be made
    // there too.
    static constexpr int Venda = 35100;
    static constexpr int Cliente = 35020;
    static constexpr int Rca = 35021;
    static constexpr int Veiculo = 35030;

    int carregamento = 0;

    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        UsuarioLogado = QStringLiteral("maria");
        // The order matters: a customer names a locality, which names a municipality and a route,
        // and packagings name products. A row that already exists keeps its old values. Of the
        // three products only the beans have a packaging whose multiplier, 10, differs from
        // proqem, 12; rice has 1 and 1, corn 12 and 12.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (35020, 'MERCADO BOM PRECO', 'BOM PRECO'), (35021, 'JOSE VENDEDOR', 'ZE')"
                 " on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (35100, 'VENDA', 'VE', 'S', 'G'),"
                 " (35101, 'REMESSA', 'RM', 'S', 'C') on conflict do nothing",
                 "insert into mun (muncod, mundes, munufsigla) values (35050, 'CUIABA', 'MT') on conflict do nothing",
                 "insert into rota (rotacod, rotades) values (35060, 'ROTA NORTE') on conflict do nothing",
                 "insert into loc (loccod, locdes, locmuncod, locrotacod) values (35070, 'CENTRO', 35050, 35060) on conflict do nothing",
                 "insert into cli (cliparcod, cliloccod) values (35020, 35070) on conflict do nothing",
                 "insert into vei (veicod, veides, veiplaca) values (35030, 'CAMINHAO BAU', 'ABC1D23') on conflict do nothing",
                 "insert into seg (segcod, segdes) values (351, 'ARROZ'), (352, 'FEIJAO'), (353, 'MILHO') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (351, 'TIO JOAO') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (351, 'PCT 1KG'), (352, 'FD 10X1KG'), (353, 'CX 12') on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) values"
                 " (351, 'ARROZ', 351, 351, 'A-1', 1), (352, 'FEIJAO', 352, 351, 'F-2', 12), (353, 'MILHO', 353, 351, 'M-3', 12)"
                 " on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estend) values (35001, 351, 'A-01'), (35001, 352, 'B-02'), (35001, 353, 'C-03')"
                 " on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uveestempparcod, uvessegcod, uvemult, uvepesobruto, uvevolume) values"
                 " (351, 351, 35001, 351, 1, 1.5, 0.01), (352, 352, 35001, 352, 10, 10, 0.05), (353, 353, 35001, 353, 12, 0, 0)"
                 " on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
        carregamento = InserirCarregamento(Empresa1);
        ExecutarComando(QStringLiteral("update car set carveicod = 35030 where carcod = :0"), carregamento);
        // This row stays open, as carsdhf is not set, and its time is the one a drawn map is
        // expected to show as the mounting time.
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)"
                                       " values (:0, 35001, 'MT', timestamp '2026-12-10 08:30:00', 'Montado', 35010)"),
                        carregamento);
        // three orders: rice and beans (B-02, fractional packaging) in the first, corn
        // (C-03) in the second, rice again in the third
        Pedido(35201, QStringLiteral("MT"), QStringLiteral("Entregar pela manha"), {{351, 351, 4, 10}, {352, 352, 2, 55}});
        Pedido(35202, QStringLiteral("MT"), QString(), {{353, 353, 3, 40}});
        // The one order at AA, so that a test sees both statuses move to MP. The loading then
        // weighs 10 x 1.5 for rice, 2 x 10 for beans and 3 x 0 for corn, the 35 kg the tests
        // expect.
        Pedido(35203, QStringLiteral("AA"), QString(), {{351, 351, 6, 10}});
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        CarregamentoTeste::TearDown();
    }

    // One order line: qtde goes to all three quantity columns of pvi and preco to both pvivvate
    // and pvivlven, so a test that needs them to differ updates the row afterwards.
    struct TItemTeste {
        int procod;
        int uve;
        double qtde;
        double preco;
    };
    // Writes an order and its items; a negative car means the fixture's loading. The packaging
    // must exist beforehand, since its uvemult is copied into the item. pvdlanc is a constant
    // because a map prints it, as in Data : 09/12/2026 14:00:00.
    void Pedido(int pvcod, const QString &status, const QString &obs, std::initializer_list<TItemTeste> itens, int car = -1)
    {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvcarcod, pvobs, pvdlanc,"
                                       " pvcadhorario) values (:0, 35001, :1, 35020, 35021, 35100, :2, :3, timestamp '2026-12-09 14:00:00',"
                                       " localtimestamp)"),
                        QVariantList{pvcod, status, car < 0 ? carregamento : car, obs});
        for (const TItemTeste &i : itens)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar,"
                                           " pvivvate, pvivlven, pviuvemult, pviuveun) values (:0, 35001, :1, :2, :3, :4, :5, :6, :7,"
                                           " (select uvemult from uve where uvecod = :8), 'UN')"),
                            QVariantList{pvcod, i.procod, i.uve, i.qtde, i.qtde, i.qtde, i.preco, i.preco, i.uve});
    }
    // A product saved through the product register, as a user saves one (no older catalogue
    // rows), with one packaging of the given gross weight in the warehouse address given.
    // Answers the product and its packaging.
    static QPair<int, int> ProdutoDoCadastro(const QString &descricao, const QString &embalagem, const Decimal &peso, const QString &endereco)
    {
        const int empresa = EmpresaAtual;
        EmpresaAtual = 35001;
        Produto p;
        p.prodes = descricao;
        p.proncm = QStringLiteral("10063021");
        EmbalagemProduto e;
        e.uvedes = embalagem;
        e.uveun = QStringLiteral("UN");
        e.uvepesobruto = peso;
        p.embalagens << e;
        FornecedorProduto f;
        f.fpeforparcod = 35020;
        p.fornecedores << f;
        p.estoque.estappcod = 1;
        ServicoProduto::Salvar(p);
        EmpresaAtual = empresa;
        // The address goes in by an update after the save, so Salvar must already have made the
        // est row; the codes it gave the product and the packaging are read from p.
        ExecutarComando(QStringLiteral("update est set estend = :0 where estprocod = :1 and estempparcod = 35001"), QVariantList{endereco, p.procod});
        return {p.procod, p.embalagens.first().uvecod};
    }
    // Takes the text after set, so one call may change several columns, as in confquebraend = 'S',
    // confimpsummapsep = 'N'.
    static void Configurar(const QString &colunaValor)
    {
        // colunaValor comes from the tests' own tables, never from input
        ExecutarComando(QStringLiteral("update conf set ") + colunaValor + QStringLiteral(" where confempparcod = 35001"));
    }
    static QString StatusPedido(int pvcod)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pvcod)).trimmed();
    }
    int LinhasMP(int car) const
    {
        return Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP' and carsobs = 'Carregamento Mapeado.'"),
                      car);
    }

    // Several statements separated by ";"; the value goes to those that take it.
    static void ExecutarVarios(const QString &sql, const QVariant &valor = QVariant())
    {
        // Splits at every semicolon, even inside quotes, so no literal may hold one. The value is
        // bound wherever the text contains :0, which a time such as 15:30:00 also does.
        for (const QString &comando : sql.split(u';', Qt::SkipEmptyParts))
            ExecutarComando(comando, comando.contains(QStringLiteral(":0")) ? valor : QVariant());
    }

    static QString ArquivoMapa() { return PastaAreaTrabalho() + QStringLiteral("/Mapa.txt"); }

    // The emission date and time of the header as fixed texts.
    static QByteArray SemEmissao(const QByteArray &dados)
    {
        // Latin-1 maps each byte to one character and back, so printer codes and CP1252 bytes such
        // as 0x80 come through unchanged.
        QString t = QString::fromLatin1(dados);
        // The masks are as long as what they replace, 10 characters here and 8 for the time, so
        // the columns of the map stay in place.
        t.replace(QRegularExpression(QStringLiteral("(Emissao: ?)\\d\\d/\\d\\d/\\d{4}")), QStringLiteral("\\1DD/MM/AAAA"));
        t.replace(QRegularExpression(QStringLiteral("(Hora\\.\\.\\.: *)\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("\\1HH:MM:SS"));
        return t.toLatin1();
    }

    // The golden file of this folder (ZV_GRAVAR_GABARITOS=1 writes it from the output).
    static QString CaminhoGabaritoMapa(const QString &nome)
    {
        // __FILE__ may be a relative path, depending on how the compiler was called. Then the
        // current directory and its parent are tried, going up at most eight levels. Run from
        // /r/build/tests, the second round tries /r/build/.. and finds
        // /r/tests/logistics/maps/gabaritos.
        const QString pasta = QFileInfo(QString::fromUtf8(__FILE__)).path() + QStringLiteral("/gabaritos");
        if (QFileInfo(pasta).isAbsolute()) return pasta + QLatin1Char('/') + nome;
        QDir d = QDir::current();
        for (int i = 0; i < 8; ++i) {
            for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")})
                if (QFileInfo::exists(raiz + QLatin1Char('/') + pasta)) return raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome;
            if (!d.cdUp()) break;
        }
        return nome;
    }
    static void CompararGabarito(const QByteArray &dados, const char *nome)
    {
        const QString caminho = CaminhoGabaritoMapa(QString::fromLatin1(nome));
        const QByteArray real = SemEmissao(dados);
        // Writing mode stores the masked output and compares nothing, so this helper passes
        // whatever was printed.
        if (qEnvironmentVariableIntValue("ZV_GRAVAR_GABARITOS") == 1) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
            f.write(real);
            return;
        }
        QFile f(caminho);
        // Opened without QIODevice::Text, so the CR LF line ends take part in the byte for byte
        // comparison.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QByteArray esperado = f.readAll();
        EXPECT_EQ(real, esperado) << nome;
    }
};

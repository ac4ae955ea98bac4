#pragma once
// The fixture of the product tests: two companies (the logged one has settings), a supplier,
// and one row of each register a product names (department, brand, commission category, a
// resale application 'RE' and a kit application 'CB').
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/EdicaoProduto.h"

// The last dialog's text (after its caption) is the message.
#define EXPECT_MENSAGEM(esperada)                                                                                                  \
    EXPECT_TRUE(resp.ultimoTexto().endsWith(esperada)) << resp.ultimoTexto().toStdString()

class ProdutoTeste : public CadastroTeste {
protected:
    static constexpr int kEmpresa = 9601, kOutraEmpresa = 9602, kFornecedor = 9611, kOutroFornecedor = 9612;

    void SetUp() override
    {
        CadastroTeste::SetUp();
        for (int par : {kEmpresa, kOutraEmpresa, kFornecedor, kOutroFornecedor})
            ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (:0, 'PARCEIRO ' || :0, 'FANTASIA ' || :0) "
                                           "on conflict do nothing"),
                            par);
        for (int emp : {kEmpresa, kOutraEmpresa}) ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), emp);
        for (int f : {kFornecedor, kOutroFornecedor})
            ExecutarComando(QStringLiteral("insert into forn (forparcod) values (:0) on conflict do nothing"), f);
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (:0) on conflict do nothing"), kEmpresa);
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim = 'N', confgerarcodbarauto = 'N', conf_permite_dupli_codbarras = 'N' "
                                       "where confempparcod = :0"),
                        kEmpresa);
        ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (1, 'MARCA TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into ce (cecod, cedes) values (1, 'GERAL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into app (appcod, appdes, appsigla) values (1, 'REVENDA', 'RE'), (2, 'CESTA', 'CB') "
                                       "on conflict do nothing"));
        // the registers' sequences start past the codes written here
        for (const char *seq : {"seq_depp", "seq_marcas", "seq_app"})
            SelecionarValor(QStringLiteral("select setval(:0, 100)"), QString::fromLatin1(seq));
        EmpresaAtual = kEmpresa;
        ParceiroUsuarioLogado = kEmpresa;
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // A packaging and a supplier as the panels type them.
    static EmbalagemProduto embalagem(const QString &descricao, const QString &codBar = {}, const QString &tipo = QStringLiteral("P"))
    {
        EmbalagemProduto e;
        e.uvedes = descricao;
        e.uveun = QStringLiteral("UN");
        e.uvetipo = tipo;
        e.uvecodbar = codBar;
        return e;
    }
    static FornecedorProduto fornecedor(int codigo = kFornecedor, const QString &tipo = QStringLiteral("P"))
    {
        FornecedorProduto f;
        f.fpeforparcod = codigo;
        f.fpetipo = tipo;
        f.fpecodproforn = QStringLiteral("REF-") + QString::number(codigo);
        return f;
    }
    // A new product with everything its save asks for, packaging and supplier included.
    static void preencher(TEdicaoProduto &e, const QString &descricao, const QString &codBar = {})
    {
        e.Novo();
        e.produto.prodes = descricao;
        e.produto.proncm = QStringLiteral("10063021");
        e.produto.prodeppcod = 1;
        e.produto.promarcascod = 1;
        e.produto.estoque.estappcod = 1;
        e.produto.estoque.estcecod = 1;
        e.produto.estoque.estcstpiscofinscod = QStringLiteral("01");
        e.GravarEmbalagem(embalagem(QStringLiteral("UNIDADE"), codBar), {});
        e.GravarFornecedor(fornecedor(), 0);
    }
    static int contar(const QString &sql, const QVariant &arg = {}) { return Contar(sql, arg); }
};

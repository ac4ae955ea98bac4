#pragma once
// Fixture of the basket proposal tests: the demo data loaded once (price book 1 with its plan
// columns, the demo's products in two packagings, the reference baskets), the "demo" login in
// company 1, and a proposal ready to save.
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "production/baskets/ServicoProposta.h"
#include "shell/Migrador.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <ostream>

inline void PrintTo(const Decimal &d, std::ostream *os) { *os << d.paraTexto().toStdString(); }

class PropostaTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 1;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        static const bool carregado = [] {
            TMigrador(BancoTeste::principal()).carregarDemonstracao();
            return true;
        }();
        (void)carregado;
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("demo");
        ParceiroUsuarioLogado = 3;
        EmpresaAtual = Empresa;
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
        EmpresaAtual = 0;
    }

    static int Cliente() { return Contar(QStringLiteral("select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A'")); }
    static int Plano() { return Contar(QStringLiteral("select min(plpgcod) from plpg where plpgdisp = 'S'")); }
    static int Cobranca() { return Contar(QStringLiteral("select min(tccod) from tc where tccom = 'S'")); }
    static Decimal Numero(const QString &sql, const QVariant &argumentos = QVariant()) { return ValorDecimal(SelecionarValor(sql, argumentos)); }

    // A proposal for the first customer under book 1, reference basket 90150, no items yet.
    static PropostaCesta NovaProposta(const QString &descricao = QStringLiteral("PROPOSTA DE TESTE"))
    {
        PropostaCesta p;
        p.cbpropdes = descricao;
        p.cbproplpcod = 1;
        p.cbpropcliparcod = Cliente();
        p.cbpropplpgcod = Plano();
        p.cbproptccod = Cobranca();
        p.cbpropcbprocod = 90150;
        return p;
    }
    static ItemProposta Item(int procod, const char *valor, int qtde)
    {
        ItemProposta i;
        i.procod = procod;
        i.prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), procod));
        i.vl = Decimal::deTexto(QString::fromLatin1(valor));
        i.qtde = Decimal(qtde);
        i.estdisp = Decimal(1000);
        return i;
    }
};

#pragma once
// The import declaration (DI) read from the customs broker's XML file: the declaration
// (TNotaFiscal), its additions (TAdicao, one tariff line each) and their goods (TProduto)
// with the tax holders, and, from the broker's free text, per product the shares of customs
// value, import duty, IPI, PIS, COFINS, ICMS and Siscomex fee and the unit cost of the entry
// item. Amounts are Decimal; r2/r8 round half to even.
//
// The file comes from outside: a file that is too big, not well-formed, declares a DOCTYPE
// (entities), lacks a required element, holds a value that is not a number, a goods line of
// quantity 0, or a free-text block the reader cannot get past, raises Excecao with a message
// in the system's words. Each load builds a new model (Carregar replaces what was there).
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

struct TPisCofins {
    Decimal Base, AliquotaPis, ValorPis, AliquotaCofins, ValorCofins;
};
struct TImpostoImportacao {
    Decimal Base, Aliquota, Valor;
};
struct TIPI {
    Decimal Aliquota, Valor;
};
struct TICMS {
    Decimal Base, Aliquota, Valor;
};
struct TCotacao {
    Decimal ValorMoeda, ValorReais;
    // ValorReais / ValorMoeda rounded to 4 decimals; 0 without a foreign value
    Decimal Taxa() const;
};

struct TProduto {
    QString Descricao;
    int NumeroItem = 0;
    Decimal Quantidade;
    QString Unidade;
    Decimal ValorUnitario;      // foreign currency
    Decimal CustoUnitario;      // landed unit cost, 8 decimals
    Decimal ValorSiscomex;
    Decimal OutrasDespesas;     // PIS + COFINS + Siscomex share
    TPisCofins PisCofins;
    TImpostoImportacao ImpostoImportacao;
    TIPI IPI;
    TICMS ICMS;
    TCotacao Cotacao;
    Decimal ValorUnitarioReais() const;   // Taxa x ValorUnitario, 10 decimals
};

struct TAdicao {
    QString NumeroDI, NumeroAdicao;
    Decimal ValorCusto, ValorMercadoria;
    Decimal BasePisCofins, AliquotaPis, ValorPisRecolher, AliquotaCofins, ValorCofinsRecolher;
    Decimal BaseII, AliquotaII, ValorIIRecolher, AliquotaIPI, ValorIPIRecolher;
    Decimal BaseICMS, AliquotaICMS, ValorICMS, DespesasAduaneiras, TaxaSiscomex;
    QList<TProduto> Produtos;
    // the per-product shares and unit costs; V the declaration's goods value in reais
    void CalcularItens(const Decimal &valorMercadoriaDeclaracao);
};

class TNotaFiscal {
public:
    static constexpr qint64 TamanhoMaximo = 64ll * 1024 * 1024;

    QList<TAdicao> Adicoes;
    Decimal PesoLiquido, PesoBruto, ValorIPI, ValorICMS, BaseICMS, ValorProdutos, ValorMercadoria, ValorPisCofins;
    QDate DataRegistro;

    // Reads the file (name with its folder) into a new model; raises with the message.
    void CarregarArquivo(const QString &arquivo);
    // The same from the file's bytes (the declared encoding is honoured).
    void Carregar(const QByteArray &conteudo);

    // the broker whose free text follows the second layout
    static QString ComissariaLayoutB() { return QStringLiteral("VORNAST ASSESSORIA DE IMPORTACAO E EXPORTACAO LTDA."); }

private:
    void lerInformacaoComplementar(const QString &texto);
};

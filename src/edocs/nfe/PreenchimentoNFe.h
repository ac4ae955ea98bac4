#pragma once
// The counter NF-e filled from the rows of its source query: a note per invoice (the rows
// of one invoice are consecutive), header, parties, referenced invoice and duplicates at its
// first row, one item and its taxes per row, totals, transport and additional information
// when it ends. Data the layout cannot carry raises TErroPreenchimentoNFe and the run keeps
// no note.
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/NotaNFe.h"
#include "framework/core/Excecao.h"

#include <QHash>
#include <QList>

class TConsulta;

class TErroPreenchimentoNFe : public Excecao {
public:
    using Excecao::Excecao;
};

// The values of an invoice item row as the layout's groups take them: the ICMS columns by
// its CST (values a CST does not carry are 0; an unknown CST gives 9 and 999 codes, which the
// schema refuses), PIS/COFINS by their CST, prices with or without the discount shown.
struct ValoresItemNFe {
    int origem = 0;
    QString cst;       // the two digits of the ICMS CST
    int grupo = -1;    // 40 for 40, 41, 50; the CST as a number; -1 when not one
    int modBC = 999, modBCST = 999;
    Decimal pRedBC, vBC, pICMS, vICMS, pRedBCST, vBCST, pICMSST, vICMSST, pCredSN, vCredICMSSN;
    QString cstPisCofins, grupoPisCofins;   // "Aliq", "Qtde", "NT" or ""
    Decimal vBCPisCofins, pPIS, pCOFINS, qBCProd, vAliqProdPIS, vAliqProdCOFINS, vPIS, vCOFINS;
    Decimal vUnCom, vProd, vDesc;

    static ValoresItemNFe DaLinha(TConsulta &q, bool mostraDesconto);
};

// How the run builds its notes.
struct TParametrosPreenchimentoNFe {
    int tipoEmissao = 0;   // of the run: 0 normal, 3 DPEC, 4 FS-DA (tpEmis = this + 1)
    QString justificativa;
    QDateTime contingencia;
};

class TPreenchimentoNFe {
public:
    TPreenchimentoNFe(const TConfiguracaoNFe &config, TParametrosPreenchimentoNFe parametros);
    // One note per invoice row that has items, in the invoices' order.
    QList<TNotaNFe> Preencher(TConsulta &notas, TConsulta &partes, TConsulta &itens, TConsulta &produtos);

private:
    struct Somas {
        Decimal pesoBrutoItens, pesoLiquidoItens;
    };
    struct DadosNota {
        QString opnfcpr, cobranca, carregamento, fantasia, rcades, rcacel, pvcod, obs, motNome, motCPF, pedcli, plano;
        Decimal pesoBruto, pesoLiquido, volumes, vNF;
        bool devolucaoFornecedor = false;
    };

    void iniciarNota(TConsulta &q);
    bool irParaParte(int parcod);
    bool irParaProduto(int procod, int uvecod);
    void ordenarItens(TConsulta &itens, QList<int> &linhas);
    static qint64 chaveProduto(int procod, int uvecod);
    void adicionarItem(TConsulta &q);
    void finalizarNota();
    void referenciar(int nfdevolnfcod);
    void cobrar(TConsulta &q);
    void icms(TItemNFe &item, const ValoresItemNFe &v, QString csosn);
    void pisCofins(TItemNFe &item, const ValoresItemNFe &v);
    void informacoesAdicionais();

    TConsulta *m_partes = nullptr;
    QHash<int, int> m_linhasPartes;   // party code -> its row
    TConsulta *m_produtos = nullptr;
    QHash<qint64, int> m_linhasProdutos;   // (product, packaging) -> its row; (product, -1) -> a row of it
    int m_crt = 3;                    // of the issuer
    TConfiguracaoNFe m_cfg;
    TParametrosPreenchimentoNFe m_par;
    QList<TNotaNFe> m_notas;
    TNotaNFe m_nota;
    DadosNota m_dados;
    Somas m_somas;
};

// The issuer from its row of the parties statement (ConsultaNFe); CRT is the caller's.
void PreencherEmitenteNFe(TConsulta &parte, TEmitenteNFe &e);
// The recipient from its row of the parties statement (nullptr: none found); in the test
// environment (tpAmb 2) the authority's fixed recipient with the party's address.
void PreencherDestinatarioNFe(TConsulta *parte, int tpAmb, TDestinatarioNFe &d);
// The carrier from its party row (only with a CNPJ or CPF) and the vehicle columns of the
// note's row (veiplaca, veiufplaca, vei_rntc).
void PreencherTransporteNFe(TConsulta &parte, TConsulta &nota, TTransporteNFe &t);
// "clean" of the mapping: accents out (both options off), blanks trimmed.
QString LimparTextoNFe(const QString &texto);
// The name of a free-use field: accents removed, "%" dropped, "." to blank, blanks removed.
QString CampoObservacaoNFe(const QString &nome);
// A GTIN the layout accepts (8, 12, 13 or 14 digits with a sound check digit), else "".
QString GTINValido(const QString &codigo);

#pragma once
// The counter NF-e filled from the rows of its source query: a note per invoice (the rows
// of one invoice are consecutive), header, parties, referenced invoice and duplicates at its
// first row, one item and its taxes per row, totals, transport and additional information
// when it ends. Data the layout cannot carry raises TErroPreenchimentoNFe and the run keeps
// no note.
#include "fiscal/edocs/nfe/ConfiguracaoNFe.h"
#include "fiscal/edocs/nfe/NotaNFe.h"
#include "framework/core/Excecao.h"

#include <QList>

class TConsulta;

class TErroPreenchimentoNFe : public Excecao {
public:
    using Excecao::Excecao;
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
    // Walks every row of the open query; the notes, in invoice order.
    QList<TNotaNFe> Preencher(TConsulta &q);

private:
    struct Somas {
        Decimal pesoBrutoItens, pesoLiquidoItens;
    };
    struct DadosNota {
        QString opnfcpr, cobranca, carregamento, fantasia, rcades, rcacel, pvcod, obs, motNome, motCPF, pedcli, plano;
        Decimal pesoBruto, pesoLiquido, volumes;
        bool devolucaoFornecedor = false;
    };

    void iniciarNota(TConsulta &q);
    void adicionarItem(TConsulta &q);
    void finalizarNota();
    void referenciar(int nfdevolnfcod);
    void cobrar(TConsulta &q);
    void icms(TItemNFe &item, TConsulta &q);
    void pisCofins(TItemNFe &item, TConsulta &q);
    void informacoesAdicionais();

    TConfiguracaoNFe m_cfg;
    TParametrosPreenchimentoNFe m_par;
    QList<TNotaNFe> m_notas;
    TNotaNFe m_nota;
    DadosNota m_dados;
    Somas m_somas;
};

// "clean" of the mapping: accents out (both options off), blanks trimmed.
QString LimparTextoNFe(const QString &texto);
// The name of a free-use field: accents removed, "%" dropped, "." to blank, blanks removed.
QString CampoObservacaoNFe(const QString &nome);
// A GTIN the layout accepts (8, 12, 13 or 14 digits with a sound check digit), else "".
QString GTINValido(const QString &codigo);

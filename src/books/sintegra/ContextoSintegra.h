#pragma once
// What one generation of the Sintegra file works with: the window's choices
// (TParametrosSintegra) and the generation context every record writer shares
// (TContextoSintegra: the connection and its read transaction, the file, the company's CNPJ
// and state, the outgoing invoices' date column, the cancellation condition and one counter
// per record type).
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TArquivoGerado;
class TBancoDados;
struct TLeiauteFixo;
struct TInventarioSintegra;

// Which invoices the file takes (ComboNat).
enum class TDirecaoSintegra { Entradas = 0, Saidas = 1, EntradasESaidas = 2 };
// Nature of the informed operations (ComboNatureza).
enum class TNaturezaSintegra { InterestaduaisComST = 0, Interestaduais = 1, Totalidade = 2 };
// Purpose of the file (ComboFinalidade); Desfazimento is written as 5.
enum class TFinalidadeSintegra { Normal = 0, RetificacaoTotal = 1, RetificacaoAditiva = 2, Desfazimento = 3 };

struct TParametrosSintegra {
    int empresa = 0;
    QDateTime inicio, fim;
    QString pasta;                 // folder of the file
    int convenio = 0;              // ComboConvenio index
    TNaturezaSintegra natureza = TNaturezaSintegra::Totalidade;
    TFinalidadeSintegra finalidade = TFinalidadeSintegra::Normal;
    TDirecaoSintegra direcao = TDirecaoSintegra::EntradasESaidas;
    QString especie;               // opnfesp of the operations taken
    QString modeloNF = QStringLiteral("01");      // model of invoices without one of their own
    QString modeloNFDev = QStringLiteral("01");   // kept with the settings only
    // the window's inputs saved with a successful generation
    QString anoTexto;              // EditAno as typed
    int mes = 0;                   // ComboMes index 0..11
    QDate dtIni, dtFim;
    // the one CNPJ whose output items of record 54 are written with the value rounded to
    // cents and no discount (installation setting; empty: none)
    QString cnpjEspecial54;
    // the inventory (records 74): sent when ticked, of the date; the rows loaded by "&Novo" and
    // maybe adjusted (none: the generation reads the inventory of the date itself)
    bool enviarInventario = false;
    QDate dataInventario;
    const TInventarioSintegra *inventario = nullptr;
    // the connection to read and save on (none: the program's); its own transaction
    TBancoDados *banco = nullptr;
    // called after each step of the generation with the record type just written ("50",
    // "53", "54" ...): tests use it to act between two steps
    std::function<void(const QString &registro)> aposEtapa;
};

// What a successful generation wrote.
struct TResultadoSintegra {
    QString arquivo;
    int linhas = 0;
};

// A product code first met among the items of records 54, with what record 75 takes of that
// first item.
struct TProdutoItemSintegra {
    int procod = 0;
    int uvecod = 0;      // 0: the main packaging
    Decimal bcicmsst;
};

// The record counters of the file.
struct TContadoresSintegra {
    int r50 = 0, r51 = 0, r53 = 0, r54 = 0, r60 = 0, r70 = 0, r74 = 0, r75 = 0;
    int soma() const { return r50 + r51 + r53 + r54 + r60 + r70 + r74 + r75; }
};

class TContextoSintegra {
public:
    TContextoSintegra(const TParametrosSintegra &parametros, TArquivoGerado &arquivo, TBancoDados *banco)
        : p(parametros), banco(banco), m_arquivo(arquivo) {}

    const TParametrosSintegra &p;
    TBancoDados *banco;
    QString cnpjEmpresa;           // parcnpjcpf as stored, kept by record 10
    QString ufEmpresa;             // munufsigla of the company, kept by record 10
    QString colunaDataSaida;       // the nf date column of outgoing invoices (checked)
    QString condicaoCancelamento;  // " and nf.nfsta = 'EX'" for the purpose 5, else empty
    bool faturarEnderecoCadastro = false;   // conf_faturar_end_cad of the company
    TContadoresSintegra contadores;
    int linhas = 0;
    // the inventory record 74 wrote (none when it is not sent)
    const TInventarioSintegra *inventario = nullptr;
    // the product codes record 60 wrote (60D and 60I), in the order met
    QStringList produtos60;
    // the products of the items records 54 wrote, each once in the order first met, entries
    // and outputs apart: record 75 lists them without reading the month's items again
    std::vector<TProdutoItemSintegra> produtos54Entradas, produtos54Saidas;

    // Writes one line of the record; raises when it is not exactly the record's width.
    void escreverLinha(const TLeiauteFixo &leiaute, const QString &linha);

private:
    TArquivoGerado &m_arquivo;
};

#pragma once
// The small world of the document tests: a company with a customer, a till, a revenue
// account, three charge types (two posting to the cash box, one not) and open receivable
// documents; the settlement dataset the windows hand to TDMDoc.
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QStringList>
#include <memory>

namespace documento_teste {

constexpr int Empresa = 4201;
constexpr int Cliente = 4210;
constexpr int Funcionario = 4220;
constexpr int Caixa = 11;
constexpr int ContaReceita = 91;
constexpr int TcDinheiro = 4201;   // posts to the cash box
constexpr int TcBoleto = 4202;     // posts to the cash box
constexpr int TcCartao = 4203;     // not posted

inline Decimal D(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }
inline QVariant V(const Decimal &d) { return QVariant::fromValue(d); }

class BaseDocumento : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Funcionario;
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4201, 'EMPRESA DOC'), (4210, 'CLIENTE DOC'), (4220, 'FUNCIONARIO DOC')"
                 " on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4201, 'M') on conflict do nothing",
                 "insert into conf (confempparcod) values (4201) on conflict do nothing",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (11, 4201, 'CAIXA DOC', 'CAIXA') on conflict do nothing",
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " values (91, 'RECEITA DOC', '9.1', 'R', 'A', 'A', 0) on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4201, 'DINHEIRO DOC', 'DH', 'N', 'S', 'N'),"
                 " (4202, 'BOLETO DOC', 'BO', 'N', 'S', 'N'), (4203, 'CARTAO DOC', 'TEFC', 'N', 'N', 'N') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // An open receivable document ("LA", with its history row) of the value; its number is the code.
    static int CriarDocumento(int codigo, const Decimal &valor = Decimal(100), int cobranca = TcDinheiro, const QString &status = QStringLiteral("LA"),
                              const QString &tipo = QStringLiteral("CRC"))
    {
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod,"
                                       " doc_notafiscal, docdlan, docdvenc, docdsta) values (:0, :1, :2, :3, :4, :5, :6, :7, :8,"
                                       " localtimestamp - interval '1 day', current_date + 30, localtimestamp - interval '1 day')"),
                        {codigo, Empresa, tipo, status, V(valor), codigo, cobranca, Cliente, QStringLiteral("NF%1").arg(codigo)});
        ExecutarComando(QStringLiteral("insert into docs values (:0, :1, :2, localtimestamp - interval '1 day', :3)"),
                        {Empresa, codigo, status, Funcionario});
        return codigo;
    }

    // The windows' settlement dataset: the documents paid in full today on the revenue account.
    static std::unique_ptr<TDataSet> Baixa(const QList<int> &documentos)
    {
        QStringList t;
        for (int d : documentos) t << QString::number(d);
        auto ds = std::make_unique<TDataSet>(QStringLiteral(
            "select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb, docbancod, docag,"
            " doccc, 91 as doc_conta_id, doc_cc_id, doctccod, docsta, doc_notafiscal, docobs, pardes"
            " from doc join par on parcod = docdevparcod where doccod = any(:0::integer[]) order by doccod"));
        ds->definirParametro(0, u'{' + t.join(u',') + u'}');
        ds->abrir();
        return ds;
    }

    // Changes one field of the settlement row of the document.
    static void Alterar(TDataSet &ds, int documento, const QString &campo, const QVariant &valor)
    {
        ds.localizar(QStringLiteral("doccod"), documento);
        ds.editar();
        ds.campo(campo).definirValor(valor);
        ds.gravar();
    }

    static QString Status(int documento)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select docsta from doc where doccod = :0"), documento)).trimmed();
    }
    static int Movimentos(int documento, const QString &condicao = QStringLiteral("true"))
    {
        return Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and ") + condicao,
                      documento);
    }
    // Closes the till up to the day.
    static void FecharCaixaAte(const QDate &dia)
    {
        ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, :2, localtimestamp, 0)"),
                        {Empresa, Caixa, QDateTime(dia, QTime())});
    }
};

} // namespace documento_teste

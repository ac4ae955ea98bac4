#pragma once
// The supplier's NF-e XML read into the entry being typed ("Capturar XML"). The file is
// checked whole before any value is used (ConferirNFeFornecedor: size, no DTD nor entity,
// schema, key, signature, protocol); then the critique against the registers writes a
// coloured log (the supplier, every product linked to the supplier with its entry CFOP and
// IPI CST, the PIS/COFINS rule); only a critique without findings fills the entry's header,
// items and instalments, all of it at once. Where the company allows it, a product the
// supplier's file names and the company lacks is created (its own transaction, under a lock
// on company, supplier and supplier code), and the import still fails so that the user
// looks again.
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include "edocs/nfe/LeitorNFeFornecedor.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class TImportacaoXMLFornecedor {
public:
    // kinds of the log lines: normal, critique (red), notice (yellow background), green
    enum TipoLinhaXML { tlNormal = 0, tlCritica = 1, tlAviso = 2, tlVerde = 3 };

    explicit TImportacaoXMLFornecedor(TLancamentoEntrada &lancamento);

    std::function<void(const QString &texto, int tipo)> Registrar;   // one log line
    TAvisoEntrada Avisar;                                             // a warning box
    // A yes/no question on a finding the user decides (the signing certificate not shown to be
    // the issuer's); without it the finding is a critique.
    std::function<bool(const QString &pergunta)> Confirmar;
    std::function<void(int passos)> IniciarProgresso;
    std::function<void()> AvancarProgresso;
    QString PastaSchemas;   // the layout's schemas (the program's "Schemas" by default)

    // Refuses an entry without operation or of a "G" operation (before the file dialog).
    void ValidarOperacao() const;

    // The checks, the critique and, when it found nothing, the fill. True: imported.
    bool Importar(const QByteArray &xml);

    int Criticas() const { return m_criticas; }
    // the file as read, for the entry archive of the save (valid after a true Importar)
    const TXMLNFeEntrada &Arquivo() const { return m_arquivo; }
    const TNotaLidaNFe &Nota() const { return m_nota; }

    static QString MensagemSucesso()
    {
        return QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as informações na tela e clique em gravar.");
    }
    static QString MensagemCriticas()
    {
        return QStringLiteral("Críticas foram encontradas. O arquivo não foi importado com sucesso!\r\nVerifique o log para mais informações.");
    }
    static QString MensagemOperacaoGerencial()
    {
        return QStringLiteral("Só é possivel importar arquivos XML se a operação for \"Contábil\" ou \"Gerencial Contábil\".");
    }

    // Frames of the log.
    static QString MolduraIgual();    // "+====...====+"
    static QString LinhaIgual();      // 126 "="
    static QString MolduraTraco();    // "+----...----+"

private:
    struct TProdutoVinculado {
        int procod = 0, uvecod = 0;
        QString prodes, uvedes, uveun, proncm;
        Decimal uvemult, fpemult;
    };
    bool criticar(const QByteArray &xml);
    bool validarFornecedorNota();
    bool validarDestinatario();
    bool criticarFornecedor();
    bool criticarProduto(const TItemLidoNFe &item);
    void concluir();
    void importarCabecalho();
    void importarItens();
    void importarCobranca();
    int criarProduto(const TItemLidoNFe &item);
    std::optional<TProdutoVinculado> produtoVinculado(const QString &cProd) const;
    int cfopEntrada(const QString &cfop) const;
    QString cstIPIEntrada(const QString &cst) const;

    void registrar(const QString &texto, int tipo) const
    {
        if (Registrar) Registrar(texto, tipo);
    }
    void avancar() const
    {
        if (AvancarProgresso) AvancarProgresso();
    }
    void critica(const QString &texto)
    {
        ++m_criticas;
        registrar(texto, tlCritica);
    }

    TLancamentoEntrada &m_l;
    TNotaLidaNFe m_nota;
    TXMLNFeEntrada m_arquivo;
    int m_criticas = 0;
    bool m_criarProdutos = false;
    int m_fornecedor = 0;   // by CNPJ, step 4
    struct {
        int parcod = 0;
        QString pardes, parcnpjcpf, parfan;
    } m_forn;
    Decimal m_isento, m_outros;
};

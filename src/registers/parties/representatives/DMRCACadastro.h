#pragma once
// The sales representative: his party row (QPar) and his representative row (QPapel, table
// rca), the rules of a representative's save and the refusals of a delete. The window
// (TFormRCA) binds controls to these datasets and calls the actions.
#include "registers/parties/party/DataModuleParceiro.h"

#include <QStringList>

// The pages of the register window that hold fields (a refused field brings its page forward).
enum PaginaCadastroRCA : int { pgRCA = 0, pgDadosGerenciais = 1 };

inline const QString MensagemMargemPedidoRCA =
    QStringLiteral("A porcentam de margem de pedido deve ser maior do que zero e menor do que cem.");

class TDMRCACadastro : public TDataModuleParceiro {
public:
    explicit TDMRCACadastro(QObject *dono);

    TDataSet &QueryPar = QPar;
    TDataSet &QueryRCA = QPapel;
    TFonteDados &DsRCA = DsPapel;

    // The delete refusals of the representative, every one that applies, in order:
    // main representative of customers, then alternative representative.
    QStringList RecusasExclusao(int parcod) const;

protected:
    void NovoPapel(TDataSet &rca) override;
    void ValidarPapel(TDataSet &rca, bool inclusao) override;
    void AntesExcluir(int parcod) override;
    void AposAbrir(int parcod) override;

private:
    // "Usa Força de Vendas" and "Usa Roterização" as the representative shown before shows them.
    QString m_ultimoAV = QStringLiteral("N");
    QString m_ultimaRoterizacao = QStringLiteral("N");
};

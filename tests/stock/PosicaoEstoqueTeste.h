#pragma once
// The stock position fixture over the count fixture: company 7200 in tax regime 72 with the
// PIS/COFINS code "01", department 72, price book 72 of the company with prices for 72001
// (5,00), 72002 (2,00) and 72003 (1,00); 72001 has master packaging 5, 72002 0 (no purchase
// packaging), 72003 10; 72004 has no price.
#include "InventarioTeste.h"

class PosicaoEstoqueTeste : public InventarioTeste {
protected:
    void SetUp() override
    {
        InventarioTeste::SetUp();
        for (const char *sql : {
                 "delete from preco where precolpcod = 72", "delete from lp where lpcod = 72",
                 "insert into regtrib (regtribcod) values (72) on conflict do nothing",
                 "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod) values (72, '01') on conflict do nothing",
                 "update emp set empregtribcod = 72 where empparcod = 7200",
                 "insert into depp (deppcod, deppdes) values (72, 'MERCEARIA CONTAGEM') on conflict do nothing",
                 "update pro set prodeppcod = 72 where procod between 72001 and 72005",
                 "update pro set proembmaster = case procod when 72001 then 5 when 72002 then 0 else 10 end where procod between 72001 and 72005",
                 "update est set estcstpiscofinscod = '01', estcustoreal = 2, estcustocompra = 1.5 where estempparcod = 7200",
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (72, 'LIVRO CONTAGEM', 'SP', 7200)",
                 "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (72, 72001, 5), (72, 72002, 2), (72, 72003, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};
